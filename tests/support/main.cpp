// The main of every test program. The game keeps its singletons for the whole process: the event
// bus, the timers, the window manager's lists, the sound listener. A test leaves its handlers and
// its dead world in them, and the next test in the same process would call into that world. So a
// program whose tests build on the game runs one test per process, as ctest starts them, and
// refuses a second one before it begins. A program built with TESTS_RUN_WHOLE shares nothing
// and may run all its tests at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#ifndef TESTS_RUN_WHOLE
namespace {

std::string FullName(const ::testing::TestInfo& test) {
  return std::string(test.test_suite_name()) + "." + test.name();
}

class OneTestPerProcess : public ::testing::EmptyTestEventListener {
 public:
  explicit OneTestPerProcess(std::string program) : program_(std::move(program)) {}

  // Called before the test's fixture is made, so the refused test touches nothing.
  void OnTestStart(const ::testing::TestInfo& test) override {
    if (first_.empty()) {
      first_ = FullName(test);
      return;
    }
    std::fflush(stdout);
    std::fprintf(
        stderr,
        "run one test per process: %s has run %s and was about to run %s. Its tests share "
        "the game's singletons; run them through ctest, or name one with --gtest_filter.\n",
        program_.c_str(), first_.c_str(), FullName(test).c_str());
    std::exit(EXIT_FAILURE);
  }

 private:
  std::string program_, first_;
};

std::string ProgramName(const char* path) {
  const std::string whole = path ? path : "the test program";
  return whole.substr(whole.find_last_of('/') + 1);
}

}  // namespace
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
#ifndef TESTS_RUN_WHOLE
  ::testing::UnitTest::GetInstance()->listeners().Append(
      new OneTestPerProcess(ProgramName(argv[0])));
#endif
  return RUN_ALL_TESTS();
}

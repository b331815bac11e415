/*
 * Runs the sound baker as a separate program on small broken sources. Each run must fail, leave no
 * baked file and print a single line on its error stream that names the source, with the line
 * number where one can be blamed.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/engine_test.h"

namespace fp {
namespace {

class SoundBakerTest : public EngineTest {};

TEST_F(SoundBakerTest, ABrokenSourceFailsWithOneLineThatNamesIt) {
  const struct {
    std::string file, text, blame;
  } cases[] = {
      {"shape.sox", "# A pop.\n0 0.1 0 bang sine C5\n", "shape.sox:2: "},
      {"effect.sox", "0 0.1 0 hit sine C5 | wobble 3\n", "effect.sox:1: "},
      {"chain.sox", "0 0.1 0 hit sine C5\nthen @cellar\n", "chain.sox:2: "},
      {"empty.sox", "# Nothing yet.\n", "empty.sox: "},
      {"bar.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDEFG|CDEF|\n", "bar.abc: "},
      {"rests.abc", "X:1\nM:4/4\nL:1/4\nK:C\nz4|\n", "rests.abc: "},
  };
  const std::string baked = TempFolder() + "/baked.ogg", said = TempFolder() + "/said";
  for (const auto& [file, text, blame] : cases) {
    SCOPED_TRACE(file);
    const std::string source = TempFolder() + "/" + file;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // baker starts.
    std::ofstream(source) << text;
    const std::string command = fmt::format("'{}' '{}' /dev/null '{}' '{}' 2>'{}'", SOUND_BAKER,
                                            SOUND_FONT, baked, source, said);
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(baked));

    std::ifstream lines(said);
    std::string line;
    std::getline(lines, line);
    EXPECT_THAT(line, testing::HasSubstr(blame));
    EXPECT_FALSE(std::getline(lines, line)) << line;
  }
}

}  // namespace
}  // namespace fp

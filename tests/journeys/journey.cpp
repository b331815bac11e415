/*
 * Plays the game for a test in two ways: in the test's own process, where commands go to one
 * session, or in a separate driver process that reads commands as lines and answers each with a
 * line of JSON. Both ways take their options from WithDefaults, so they share the test's data
 * folder, seed and clock unless the test names others. The in-process game has to be started
 * before it is given a command. Visible objects and texts are looked up directly, without a
 * command.
 */
#include "journeys/journey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <thread>

#include "drive/sight.h"
#include "engine/system/diagnostics.h"
#include "engine/system/files.h"
#include "stress/process.h"

namespace fp {

using ::testing::IsEmpty;

Journey::~Journey() {
  const Diagnostics::Report report = Diagnostics::Get();
  EXPECT_THAT(report.missing, IsEmpty());
  EXPECT_THAT(report.clipped, IsEmpty());
}

Strings Journey::WithDefaults(const Strings& options) const {
  Strings all{"--data", TempFolder() + "/data",
              "--seed", "1",
              "--now",  std::to_string(std::lround(kStartTime))};
  if (Files::Exists(TempFolder() + "/resources")) {
    all.insert(all.end(), {"--resources", TempFolder() + "/resources"});
  }
  all.insert(all.end(), options.begin(), options.end());
  return all;
}

void Journey::Start(const Strings& options) {
  session_ = std::make_unique<drive::Session>(
      LaunchOptions::Parse(LaunchOptions::Program::Driver, WithDefaults(options)).value());
}

Json Journey::Try(const std::string& command) {
  if (!session_) throw std::logic_error("The game is not running");
  return session_->Run(command);
}

Json Journey::Do(const std::string& command) {
  Json answer = Try(command);
  // An answer without an "ok" field throws too, since a missing field reads as null, which is not
  // true.
  if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer["error"].dump());
  return answer;
}

bool Journey::IsOpen(const std::string& window) { return std::ranges::count(Windows(), window); }

bool Journey::Sees(const std::string& name) { return drive::FindOnScreen(name).has_value(); }

bool Journey::CanTap(const std::string& name) {
  const auto seen = drive::FindOnScreen(name);
  return seen && seen->IsUsableButton().value_or(false);
}

std::string Journey::TextOf(const std::string& name) {
  const auto seen = drive::FindOnScreen(name);
  if (!seen || !seen->text) throw std::runtime_error("No visible text is called " + name);
  return *seen->text;
}

Strings Journey::Texts() {
  Strings texts;
  for (const drive::Seen& seen : drive::SeeScreen()) {
    if (seen.text) texts.push_back(*seen.text);
  }
  return texts;
}

void Journey::TapWhenReady(const std::string& name, float seconds) {
  if (!RunUntil([&] { return CanTap(name); }, seconds)) {
    throw std::runtime_error(name + " never became usable");
  }
  Do("tap " + name);
}

std::vector<Json> Journey::DriveApart(Strings commands, const Strings& options) {
  // The added command asks for the logged errors. Its answer is taken off again below, so that
  // answer n belongs to the caller's command n.
  commands.insert(commands.end(), "stats");
  std::string program = "flinderpop-drive", input;
  for (const std::string& option : WithDefaults(options)) program += " '" + option + "'";
  for (const std::string& command : commands) input += command + "\n";
  const Outcome outcome = Shell(program, input);

  std::vector<Json> answers;
  std::istringstream lines(outcome.output);
  for (std::string line; std::getline(lines, line);) {
    answers.push_back(Json::parse(line));
    EXPECT_EQ(answers.back()["ok"], true) << commands.at(answers.size() - 1) << ": " << line;
  }
  if (outcome.status != 0 || answers.size() != commands.size()) {
    throw std::runtime_error("The driver did not finish: " + outcome.errors);
  }
  EXPECT_EQ(answers.back()["errors"], Json::array());
  answers.pop_back();
  return answers;
}

void Journey::KillAfter(const Strings& commands, const Strings& options) {
  std::string program = "'" + ProgramFolder() + "/flinderpop-drive'", input;
  for (const std::string& option : WithDefaults(options)) program += " '" + option + "'";
  for (const std::string& command : commands) input += command + "\n";
  const std::string folder = TempFolder(), pipe = folder + "/kill-in";
  // The game reads its commands from a pipe that stays open until it is killed, so that once it
  // has answered the last one it waits for the next without running another frame.
  std::filesystem::remove(pipe);
  // mkfifo fails on a path that exists, so the pipe of an earlier call in the same test has to be
  // gone by now.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Answers left by an earlier call would count as answers to this one until the shell truncates
  // the file.
  Files::Replace(folder + "/kill-out", "");
  // Declared before the game and so destroyed after it, on a failed assertion too: the write end
  // stays open until the Process object is gone, and the game is not given an end of input first.
  struct Writer {
    ~Writer() {
      if (fd >= 0) close(fd);
    }
    int fd = -1;
  } writer;
  const Process game(
      program + " <'" + pipe + "' >'" + folder + "/kill-out' 2>'" + folder + "/kill-log'", SIGKILL);
  // This open blocks until the shell has opened the pipe for reading, so the process has to be
  // started before it.
  writer.fd = open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(writer.fd, 0);
  ASSERT_EQ(write(writer.fd, input.data(), input.size()), std::ssize(input));
  const auto answered = [&] {
    return std::ranges::count(Files::Read(folder + "/kill-out"), '\n') == std::ssize(commands);
  };
  // 6000 tries of 10 ms allow about a minute, and a game that ends by itself stops the wait at
  // once.
  for (int tries = 0; tries < 6000 && game.IsRunning() && !answered(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(answered()) << Files::Read(folder + "/kill-log");
}

std::string Journey::ProgramFolder() {
  return std::filesystem::canonical("/proc/self/exe").parent_path();
}

Journey::Outcome Journey::Shell(const std::string& command, const std::string& input) {
  Files::Replace(TempFolder() + "/stdin", input);
  const std::string script = "cd '" + TempFolder() + "' && PATH='" + ProgramFolder() +
                             "':$PATH && (" + command + "\n) <stdin >stdout 2>stderr";
  const int status = std::system(script.c_str());
  // std::system gives a wait status, not the exit code: an exit with 3 arrives as 768 on Linux.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(TempFolder() + "/stdout"),
          Files::Read(TempFolder() + "/stderr")};
}

}  // namespace fp

// The command line that the launcher and the driver share. It describes the phone and its host
// app; the game itself has no options.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fp {

struct LaunchOptions {
  enum class Program { Launcher, Driver };

  // Nothing when the arguments only asked for help, which has been printed. Throws on a bad one.
  static std::optional<LaunchOptions> Parse(Program program, std::vector<std::string> arguments);

  Program program = Program::Launcher;
  std::string dataFolder;  // empty: the user's own
  std::string country = "us";
  bool fake = false;
  int width = 720, height = 1280;
  std::map<std::string, std::string> switches;  // the host answers with texts
  bool editor = false;
  std::string platformFile;  // empty: the local platform

  // Only the driver takes these.
  std::optional<uint64_t> seed;
  std::optional<int64_t> now;  // Unix time at the start
  std::string resourceFolder;  // searched before the baked one
};

}  // namespace fp

// The command line that the launcher and the driver share. It describes the phone and its host
// app; the game itself has no options.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace fp {

struct LaunchOptions {
  // Teaches `app` to fill in these options.
  void AddTo(CLI::App& app);

  std::string dataFolder;  // empty: the user's own
  std::string country = "us";
  bool fake = false;
  int width = 720, height = 1280;
  std::map<std::string, int> switches;
  bool editor = false;
  std::string platformFile;  // empty: the local platform
};

// False when the arguments only asked for help, which has been printed. Throws on a bad one.
bool ParseArguments(CLI::App& app, std::vector<std::string> arguments);

}  // namespace fp

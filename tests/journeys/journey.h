// The fixture for tests of the whole game, played through the driver.
//
//   Start({"--country", "cn"});
//   Do("wait 3");
//   Do("tap PauseButton");
//   EXPECT_TRUE(IsOpen("PauseUIWindow"));
//
// A process can start the game once. Any other run on the same data folder, before Start or after
// Quit, goes through DriveApart.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "drive/session.h"
#include "support/engine_test.h"

namespace fp {

using drive::Json;
using Strings = std::vector<std::string>;

class Journey : public EngineTest {
 protected:
  struct Outcome {
    int status = 0;  // the exit code; -1 when a signal ended it
    std::string output, errors;
  };

  // Also fails the test on a missing resource or a clipped text.
  ~Journey() override;

  // With the test's data folder, seed and clock, unless `options` name others.
  void Start(const Strings& options = {});
  void Quit() { session_.reset(); }

  // The answer to a command. Do throws, which ends the test, when it is not ok.
  Json Try(const std::string& command);
  Json Do(const std::string& command);

  Json Look() { return Do("look"); }
  std::string Scene() { return Look()["scene"]; }
  Strings Windows() { return Look()["windows"]; }
  bool IsOpen(const std::string& window);

  // These go by the topmost visible object whose path ends in `name`.
  static bool Sees(const std::string& name);
  static bool CanTap(const std::string& name);
  // Throws when there is no such text.
  static std::string TextOf(const std::string& name);
  // Every text on the screen.
  static Strings Texts();
  // Waits until the button can be tapped, and taps it.
  void TapWhenReady(const std::string& name, float seconds = 30);

  // A whole run of the driver program, with the options of Start. The test fails unless every
  // answer is ok and nothing is logged as an error.
  std::vector<Json> DriveApart(Strings commands, const Strings& options = {});
  // Another run of the driver program, killed with SIGKILL once it has answered every command. It
  // runs no frame after the last answer, so the game stops exactly where those commands leave it
  // (a "wait" moves the moment).
  void KillAfter(const Strings& commands, const Strings& options = {});
  static std::string ProgramFolder();
  // Runs a shell command in the test's folder, with the built programs on its path.
  Outcome Shell(const std::string& command, const std::string& input = {});

 private:
  Strings WithDefaults(const Strings& options) const;

  std::unique_ptr<drive::Session> session_;
};

}  // namespace fp

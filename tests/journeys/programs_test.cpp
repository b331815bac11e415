// The launcher and the driver as programs.

#include <filesystem>
#include <map>

#include "engine/system/files.h"
#include "journeys/journey.h"

namespace fp {
namespace {

using ::testing::HasSubstr;
using Programs = Journey;

// Runs the launcher and the driver as shell commands and checks their exit status, output and
// error text. Both must refuse the same bad options and a data folder that a running game holds.
// The remaining tests check the driver's answer to each input line, and the launcher without a
// display and on a virtual one, where Escape ends it.
TEST_F(Programs, NameABadOptionInOneLineAndFail) {
  const std::pair<std::string, std::string> cases[] = {
      {"--loud", "--loud"},
      {"--country fr", "fr"},
      {"--size 720", "720"},
      {"--size 0x1280", "0x1280"},
      {"--switch ads", "ads"},
      {"--platform none.json", "none.json"},
      {"--data /dev/null/saves", "/dev/null/saves"},
      {"--data /proc", "/proc"},
  };
  for (const std::string program : {"flinderpop", "flinderpop-drive"}) {
    for (const auto& [options, culprit] : cases) {
      const Outcome outcome = Shell(program + " --data data " + options);
      EXPECT_EQ(outcome.status, 1) << program << ' ' << options;
      EXPECT_THAT(outcome.errors, HasSubstr(culprit));
      EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
  }
}

TEST_F(Programs, ASecondGameOnTheSameDataFolderSaysSoAndTouchesNothing) {
  namespace fs = std::filesystem;
  const std::string folder = TempFolder() + "/data";
  Start();
  Do("wait 3");
  const auto contents = [&] {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string bytes = entry.is_regular_file() ? Files::Read(entry.path()) : "";
      // The write time is kept beside the bytes, so a file rewritten with the same contents still
      // shows up as touched, as does a file added or removed.
      files[entry.path()] = {bytes, entry.last_write_time()};
    }
    return files;
  };
  const auto before = contents();
  for (const std::string program : {"flinderpop", "flinderpop-drive"}) {
    const Outcome outcome = Shell(program + " --data data", "wait 1\n");
    EXPECT_EQ(outcome.status, 1) << program;
    EXPECT_EQ(outcome.errors, program + ": the data folder data is in use by another game\n");
    // Not even "wait 1" is answered, so the driver gives up before it handles a command.
    EXPECT_EQ(outcome.output, "");
  }
  EXPECT_EQ(contents(), before);

  // Quitting releases the folder, and the next run can then use it.
  Quit();
  EXPECT_EQ(DriveApart({"wait 1", "look"}).back()["scene"], "MainScene");
}

TEST_F(Programs, TheLauncherSaysWhenThereIsNoDisplay) {
  const Outcome outcome = Shell(
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=$PWD "
      "flinderpop --data data");
  // A Wayland socket is looked up in XDG_RUNTIME_DIR even without WAYLAND_DISPLAY, so the command
  // points that at a folder without one.
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors, "flinderpop: there is no display to open the window on\n");
}

TEST_F(Programs, TheDriverAnswersEachLineWithOneLine) {
  const Outcome outcome =
      Shell("XDG_DATA_HOME=$PWD/home flinderpop-drive && ls home", "wait 0.5\nno\xff\nclock 5");
  // The byte 0xff is not valid UTF-8 and comes back as the replacement character, which keeps the
  // answer valid JSON. "clock 5" is answered without a newline after it. The last line is from ls:
  // without --data the driver makes its folder under XDG_DATA_HOME.
  EXPECT_EQ(outcome.output, R"({"ok":true}
{"ok":false,"error":"unknown command \"no�\""}
{"ok":true}
flinderpop
)");
}

TEST_F(Programs, TheLauncherPlaysUntilEscapeAndTheDriverCarriesOnFromItsData) {
  // The key is repeated until the game, which may still be starting, has heard it.
  const Outcome outcome = Shell(R"(xvfb-run -a sh -c '
      SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 120 flinderpop --data data & game=$!
      until [ -d data/Record ] || ! kill -0 $game; do sleep 0.1; done
      while xdotool search --name Flinderpop mousemove --window %1 9 9 key --window 0 Escape
      do sleep 0.3; done
      wait $game')");
  // The status is the one that timeout passes on from the game. It would be 124 had the game not
  // ended within 120 seconds.
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  // Only the very first start goes straight into a level.
  EXPECT_EQ(DriveApart({"wait 3", "look"}).back()["scene"], "MainScene");
}

}  // namespace
}  // namespace fp

// A level whose target was reached. It is won from that moment, though its results are saved only
// after the bonus shots: until then it is kept in the records, so that the next start saves them
// when the game ends in between.
#pragma once

#include <optional>

namespace fp {

struct WonLevel {
  static constexpr int kFirstWinGold = 30;

  int level = 0;
  int score = 0;
  int star = 0;
  int passedBefore = 0;  // the highest passed level before this win
  int winsBefore = 0;    // the levels won before, as the withdraw tasks count them
  bool firstWin = false;

  // Keeps the level as won now, with the score and stars it has so far, in one write.
  static WonLevel Keep(int level, int score, int star);
  static std::optional<WonLevel> Kept();
  // Saves the results of a kept level, if there is one.
  static void SaveKept();

  // What the platform hears of a win is owed from the write that keeps the win until the write
  // that takes it, just before it is said, so that it is said once however the game ends: the
  // report to the host as the board pops, and the hook as the results are saved. Each is taken
  // for `level`; false when it was taken before.
  static bool TakeReport(int level);
  static bool TakeHook(int level);
  // Runs the hook still owed for a level won in an earlier run, or left before its save, once the
  // platform is logged in and no scene is on its way. The level after it is selected by then, as
  // the save would have it, unless the player has chosen another.
  static void RunOwedHook();

  // Saves the results and lets the level go. The records of the level are written first, in one
  // write; then the life that comes back, the chest's count and the first-win gold owed, in the
  // write that lets the level go. A save cut short is saved again at the next start, and counts
  // nothing twice. Returns the stars stored for the level before.
  int Save() const;
};

}  // namespace fp

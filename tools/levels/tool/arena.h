// Has the bot play many games of the real game. The game has singletons, so they run in child
// processes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "levels/drawing/level.h"

namespace fp::levels {

struct Game {
  enum class End { Crashed, Stuck, OutOfMoves, Won };

  bool IsWon() const { return end == End::Won; }
  // Stuck, crashed, or with an error logged.
  bool IsFaulty() const { return end <= End::Stuck || error[0] != 0; }

  End end = End::Crashed;
  int shotsNeeded = 0;  // the fewest that the level could have started with
  int shotsSpent = 0;   // fewer than that when moves were won late
  int score = 0;        // without the bonus shots
  int stars = 0;
  std::array<char, 200> error{};  // the first; not a string, since it crosses between processes
};

using Games = std::vector<Game>;

class Arena {
 public:
  // In a trial the level has shots to spare, and its bonus shots are skipped.
  enum class Mode { AsShipped, Trial };

  // The calling process must not have started a game itself.
  Arena(int processes, int firstSeed);
  ~Arena();

  // The games of each level. No seed is played twice. Faulty games are reported on standard error,
  // those of shipped levels with the command that repeats them.
  std::vector<Games> Play(const std::vector<Level>& levels, int games, Mode mode);
  int Faults() const { return faults_; }

 private:
  struct Job;

  std::string DataFolder(const Job& job) const;
  // Gives the process id.
  int Start(const Job& job, Mode mode) const;
  void Finish(const Job& job, Mode mode);

  const int processes_;
  int nextSeed_;
  int faults_ = 0;
  std::string folder_;
};

}  // namespace fp::levels

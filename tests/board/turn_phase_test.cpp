// The phases of a level, as the input gate, the pause, the driver and its bot see them.
#include "board/turn.h"
#include "journeys/small_level.h"

namespace fp {
namespace {

using ::testing::ElementsAre;
using Phase = Turn::Phase;

class Phases : public SmallLevel {
 protected:
  // Each phase in the order they come, until `done`.
  static std::vector<Phase> SeenUntil(const std::function<bool()>& done) {
    std::vector<Phase> seen{Turn::Instance().Now()};
    const bool isDone = RunUntil([&] {
      if (const Phase now = Turn::Instance().Now(); now != seen.back()) seen.push_back(now);
      return done();
    });
    EXPECT_TRUE(isDone);
    return seen;
  }
  static bool AwaitsShot() { return Turn::Instance().AwaitsShot(); }
  static bool Is(Phase phase) { return Turn::Instance().Now() == phase; }
};

TEST_F(Phases, ALevelGoesFromItsIntroThroughEachTurnToItsEnd) {
  // Deep enough for a turn to scroll.
  Strings rows;
  for (int row = 0; row < 12; ++row) {
    rows.push_back(row % 2 ? "B B B B B B B B B B" : "B B B B B B B B B B B");
  }
  rows.push_back("A A");
  WriteLevel({.rows = rows, .moves = 2, .target = 1});
  Start({"--fake"});
  Do("level 200");
  EXPECT_THAT(SeenUntil(AwaitsShot), ElementsAre(Phase::kIntro, Phase::kAiming));

  Launch("A", {12, 2});
  // The queue and the buckets still take a tap, and the aim does not.
  EXPECT_TRUE(Turn::Instance().TakesInput());
  EXPECT_FALSE(AwaitsShot());
  EXPECT_THAT(SeenUntil(AwaitsShot),
              ElementsAre(Phase::kFlying, Phase::kResolving, Phase::kScrolling, Phase::kAiming));

  // The last move: the lose check waits for the board, and then offers more.
  Launch("C", {12, 5});
  EXPECT_THAT(SeenUntil([] { return Is(Phase::kLost); }),
              ElementsAre(Phase::kFlying, Phase::kSettling, Phase::kLost));
  EXPECT_FALSE(Turn::Instance().TakesInput());

  Play({.rows = {"AJ A B"}, .moves = 3, .target = 1});
  Launch("A", {1, 0});
  EXPECT_THAT(SeenUntil([] { return Is(Phase::kWon); }),
              ElementsAre(Phase::kFlying, Phase::kResolving, Phase::kWon));
  EXPECT_THAT(SeenUntil([] { return Level().WinPanel->IsActive(); }), ElementsAre(Phase::kWon));
}

}  // namespace
}  // namespace fp

// The wheel's weighted draw: a slot's chances are its weight and one more, and the first slot whose
// running total reaches the roll is drawn, so the first slot has one chance more than its share and
// the last one less.
#include <map>

#include "framework/startup/game_entry.h"
#include "meta/wheel/wheel_rules.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using WheelDraw = EngineTest;

TEST_F(WheelDraw, TheRunningTotalThatReachesTheRollWins) {
  // No prize has a weight in this flavour, so every slot has one chance and the last none.
  GameEntry::buildType = GameEntry::BuildType::ChinaCN;
  constexpr int kDays = 400;
  std::map<int, int> draws;
  // A day of its own for each, so that no slot is held back as drawn already.
  for (int day = 0; day < kDays; ++day) ++draws[wheel::RandomQuanzhong(std::to_string(day))];

  EXPECT_FALSE(draws.contains(9));
  EXPECT_FALSE(draws.contains(wheel::kDrawAgain));
  for (int slot = 1; slot < 9; ++slot) EXPECT_NEAR(draws[slot], kDays / 10, kDays / 20) << slot;
  EXPECT_NEAR(draws[0], 2 * kDays / 10, kDays / 20);
}

}  // namespace
}  // namespace fp

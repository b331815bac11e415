// Calibration, and the tool that runs it and checks its results.

#include "engine/system/files.h"
#include "journeys/journey.h"
#include "levels/drawing/notation.h"
#include "levels/tool/calibration.h"

namespace fp::levels {
namespace {

using ::testing::HasSubstr;

// Six patches, no two alike side by side: no single shot wins it.
constexpr char kSmallLevel[] = R"(level 1099 Small
shots 1
stars 100 200 300
  R r Y y B b G g P p R
   r . y . b . g . p r
)";

class LevelTool : public Journey {
 protected:
  static Games WinsIn(std::initializer_list<int> shots) {
    Games games;
    for (int n : shots) {
      games.push_back({.end = Game::End::Won, .shotsNeeded = n, .shotsSpent = n, .score = 10000});
    }
    return games;
  }

  Level level_ = ParseLevels(kSmallLevel, "")[0];
};

TEST_F(LevelTool, CalibrationMeetsTheWinRateAndCountsTheBonus) {
  // Six games in ten are to be won here, with 5, 4, 3, 2, 1 and no moves left.
  ASSERT_TRUE(Calibrate(level_, WinsIn({20, 21, 22, 23, 24, 25, 26, 27, 28})));
  EXPECT_EQ(level_.shots, 25);
  EXPECT_EQ(level_.stars, (std::array{100, 11000, 20000}));

  Games mostlyLost = WinsIn({20});
  mostlyLost.resize(5, {.end = Game::End::OutOfMoves});
  EXPECT_FALSE(Calibrate(level_, mostlyLost));
}

TEST_F(LevelTool, DullBoardsAreTurnedDown) {
  level_.board.Resize(30);
  EXPECT_TRUE(IsWorthPlaying(level_, WinsIn({18, 22, 24, 26, 33})));
  EXPECT_FALSE(IsWorthPlaying(level_, WinsIn({5, 6, 7, 8, 9})));
  EXPECT_FALSE(IsWorthPlaying(level_, WinsIn({50, 55, 60, 65, 70})));
  EXPECT_FALSE(IsWorthPlaying(level_, WinsIn({18, 19, 20, 50, 70})));
}

TEST_F(LevelTool, PlayFailsOnAHopelessLevelUntilItIsCalibrated) {
  Files::Replace(TempFolder() + "/drawings/chapter_34.txt", kSmallLevel);
  const std::string arguments = " 1099 --drawings drawings --seed 1 --games 5 --jobs 4";
  const Outcome hopeless = Shell("flinderpop-levels play" + arguments);
  EXPECT_EQ(hopeless.status, 1);
  EXPECT_THAT(hopeless.errors, HasSubstr("level 1099: won on 0 of"));

  ASSERT_EQ(Shell("flinderpop-levels calibrate" + arguments).status, 0);
  EXPECT_TRUE(LoadLevels(TempFolder() + "/drawings")[0].board == level_.board);
  const Outcome tuned = Shell("flinderpop-levels play" + arguments);
  EXPECT_EQ(tuned.status, 0) << tuned.errors;
}

}  // namespace
}  // namespace fp::levels

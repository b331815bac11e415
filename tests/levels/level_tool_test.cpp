// Calibration, and the tool that runs it and checks its results.

#include "engine/system/files.h"
#include "journeys/journey.h"
#include "levels/drawing/notation.h"
#include "levels/tool/bot_wins.h"
#include "levels/tool/calibration.h"
#include "levels/tool/stars.h"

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
  // Six games in ten are to be won here, with 5, 4, 3, 2, 1 and no moves left. Two stars take a
  // third of the 25 shots, 9, worth 45,000 points; three take half, 13, worth 91,000. The board
  // counts for three quarters of 10,000.
  ASSERT_TRUE(Calibrate(level_, WinsIn({20, 21, 22, 23, 24, 25, 26, 27, 28})));
  EXPECT_EQ(level_.shots, 25);
  EXPECT_EQ(level_.stars, (std::array{100, 52500, 98500}));

  Games mostlyLost = WinsIn({20});
  mostlyLost.resize(5, {.end = Game::End::OutOfMoves});
  EXPECT_FALSE(Calibrate(level_, mostlyLost));
}

TEST_F(LevelTool, StarsAskForShotsToSpareAndAllowForAPoorBoard) {
  struct Case {
    const char* what;
    int shots;
    Wins wins;
    std::array<int, 3> stars;
  };
  // Three quarters of the poorest board set the base, rounded down, whatever the moves left.
  const Wins wins = {{3, 5000}, {9, 3050}, {0, 820}, {5, 6000}};
  const Case cases[] = {
      {"12 shots: 4 left for two stars, 6 for three", 12, wins, {100, 10600, 21600}},
      {"13 shots: 5 and 7", 13, wins, {100, 15600, 28600}},
      {"a third and a half are the same move", 2, {{1, 500}}, {100, 1300, 1400}},
      {"no wins: the first star is the base", 12, {}, {100, 10100, 21100}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    level_.shots = test.shots;
    EXPECT_EQ(StarsFor(level_, test.wins), test.stars);
  }
}

TEST_F(LevelTool, TheBotsWinsAreKeptBesideTheDrawings) {
  const BotWinsByLevel record = {{7, {.fingerprint = 0xfedcba98u, .wins = {{5, 3200}, {0, 900}}}},
                                 {1099, {.fingerprint = 1, .wins = {}}}};
  SaveBotWins(record, TempFolder());
  EXPECT_EQ(LoadBotWins(TempFolder()), record);

  Files::Replace(TempFolder() + "/bot_wins", "# heading\n7 fedcba98 5/3200\n8 00000001 4-100\n");
  EXPECT_THAT([&] { LoadBotWins(TempFolder()); },
              ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("bot_wins:3:")));

  // What the bot did on a level stays true while only its stars change.
  const uint32_t played = Fingerprint(level_);
  level_.stars = {200, 300, 400};
  EXPECT_EQ(Fingerprint(level_), played);
  ++level_.shots;
  EXPECT_NE(Fingerprint(level_), played);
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
  const Level tunedLevel = LoadLevels(TempFolder() + "/drawings")[0];
  EXPECT_TRUE(tunedLevel.board == level_.board);
  EXPECT_EQ(LoadBotWins(TempFolder() + "/drawings").at(1099).fingerprint, Fingerprint(tunedLevel));
  const Outcome tuned = Shell("flinderpop-levels play" + arguments);
  EXPECT_EQ(tuned.status, 0) << tuned.errors;

  // Setting the stars again plays the level as it is, and changes nothing else.
  Level easier = tunedLevel;
  easier.shots += 5;
  SaveLevels({easier}, TempFolder() + "/drawings");
  ASSERT_EQ(Shell("flinderpop-levels stars" + arguments).status, 0);
  const Level restarred = LoadLevels(TempFolder() + "/drawings")[0];
  EXPECT_NE(restarred.stars, tunedLevel.stars);
  EXPECT_EQ(restarred.stars,
            StarsFor(easier, LoadBotWins(TempFolder() + "/drawings").at(1099).wins));
  easier.stars = restarred.stars;
  EXPECT_EQ(restarred, easier);
}

}  // namespace
}  // namespace fp::levels

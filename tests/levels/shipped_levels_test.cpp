// The 1,100 levels as a whole. Loading the drawings checks each against the rules of a level.

#include <fmt/core.h>

#include <map>
#include <set>

#include "board/level_manager.h"
#include "framework/data/bubble_table.h"
#include "framework/data/map_tables.h"
#include "framework/player/map_data.h"
#include "journeys/journey.h"
#include "levels/drawing/legend.h"
#include "levels/drawing/notation.h"
#include "levels/generate/generator.h"
#include "levels/tool/bot_wins.h"
#include "levels/tool/stars.h"

namespace fp::levels {
namespace {

// The tests below index levels_ by number, so the drawings must load in order from level 1 without
// a gap: level n sits at index n - 1. The list is const and read afresh for each test, since gtest
// builds a new fixture every time.
class ShippedLevels : public Journey {
 protected:
  // A fatal failure in SetUp() keeps the test body from running, so a short list stops here and
  // not at an index past its end.
  void SetUp() override { ASSERT_EQ(std::ssize(levels_), MapData::iMaxLevelID); }

  const std::vector<Level> levels_ = LoadLevels(LEVEL_DRAWINGS);
};

TEST_F(ShippedLevels, LoadInTheGame) {
  Start();
  Do("level 1");
  LevelManager& loaded = LevelManager::Instance();
  DataBubble& table = DataBubble::Instance();
  for (const Level& level : levels_) {
    SCOPED_TRACE(level.number);
    loaded.SetNowSelectLevel(level.number);
    ASSERT_TRUE(loaded.LoadLevelData());

    // Three views of one level are gathered from the loader's bubbles: the cells they take, the
    // colours they show and the number of elves. Each is then held against the drawing or the
    // game's tables.
    std::set<Cell> cells;
    std::set<std::string> onBoard, listed;
    int elves = 0;
    for (const BubbleData& bubble : loaded.LTbubble) {
      cells.insert({bubble.row, bubble.col});
      if (bubble.key == kRandomKey) {
        // The order of LTbubble matters here. By the first bubble with the random key, onBoard
        // must already hold as many colours as the loader lists, so one bubble of each colour has
        // to come before it.
        EXPECT_EQ(onBoard.size(), loaded.gemSpawnChance.size())
            << "drawn before every colour is there";
        continue;
      }
      const int type = table.GetInt(bubble.key, BubbleType::type);
      if (type <= bubble_type::kColours) onBoard.insert(ColourKey(type));
      // The comparison adds 1 or 0. An entry whose i is not 0 adds nothing, whatever its
      // attributes.
      elves += table.GetInt(bubble.key, BubbleType::attributes) >= attribute::kElf && bubble.i == 0;
    }
    for (const auto& colour : loaded.gemSpawnChance) listed.insert(colour.key);

    // The set yields its cells sorted and without repeats, so Filled() has to list them in the
    // same order for the two to be equal.
    EXPECT_EQ(Cells(cells.begin(), cells.end()), level.board.Filled());
    // A smaller set would mean that two bubbles were loaded into one cell.
    EXPECT_EQ(cells.size(), loaded.LTbubble.size());
    EXPECT_EQ(listed, onBoard);
    EXPECT_EQ(loaded.iLevelCount, elves);
    EXPECT_EQ(DatalevelTypeAndRemark::Instance().GetInt(fmt::format("a{}", level.number),
                                                        levelTypeAndRemarkType::sRemark),
              elves);
    EXPECT_EQ(ChapterOf(level.number), MapData::Instance().GetMapForLevelID(level.number));
  }
}

TEST_F(ShippedLevels, AreAllDifferent) {
  std::set<Board> boards;
  for (const Level& level : levels_) {
    EXPECT_TRUE(boards.insert(level.board).second) << level.number;
    if (level.number > 1) {
      // Neighbours must differ in outline too, not only in what fills it. Level 5 is at index 4,
      // so number - 2 gives index 3, which is level 4.
      EXPECT_NE(level.board.Filled(), levels_[level.number - 2].board.Filled()) << level.number;
    }
  }
}

TEST_F(ShippedLevels, UseEveryElementFromItsIntroductionOn) {
  constexpr int kLongestAbsence = 70;
  const auto check = [&](std::string_view name, int firstLevel, auto isElement) {
    SCOPED_TRACE(name);
    // The element has to be on the very level that is said to introduce it, which also makes
    // firstLevel a true start for lastSeen.
    EXPECT_FALSE(levels_[firstLevel - 1].board.Where(isElement).empty());
    int lastSeen = firstLevel;
    for (const Level& level : levels_) {
      if (!level.board.Where(isElement).empty()) lastSeen = level.number;
      // Levels before the introduction give a negative difference and pass. An element last seen
      // on level 100 may be missing up to level 170, as 170 - 100 is 70, and fails at 171.
      // Checking at every level also covers the stretch after its last appearance.
      ASSERT_LE(level.number - lastSeen, kLongestAbsence) << "since level " << lastSeen;
    }
  };
  for (const KindEntry& entry : kKinds) {
    check(entry.name, entry.firstLevel, [&](Piece piece) { return piece.kind == entry.kind; });
  }
  for (const CoverEntry& entry : kCovers) {
    check(entry.name, entry.firstLevel, [&](Piece piece) { return piece.cover == entry.cover; });
  }
}

TEST_F(ShippedLevels, AreWhatTheGeneratorMakesOfTheirRolls) {
  const Generator generator(LoadFigures(LEVEL_FIGURES));
  // One level in thirteen is generated again: indexes 0, 13, 26 and so on, which are levels 1, 14
  // and 27.
  for (size_t i = 0; i < levels_.size(); i += 13) {
    const Level& level = levels_[i];
    // A roll is stored one higher than the number the generator takes, so 1 stands for roll 0, and
    // a stored 0 is left to mean that there is nothing to repeat.
    if (level.roll == 0) continue;
    EXPECT_TRUE(generator.Generate(level.number, level.roll - 1).board == level.board)
        << level.number;
  }
}

// The stars are set from the bot's wins, which the tool keeps. A person plays worse than the bot,
// so in each chapter nearly every win that leaves a third of the shots must earn two stars, and
// nearly every one that leaves half must earn three.
TEST_F(ShippedLevels, PutTheirStarsInReachOfAWinWithShotsToSpare) {
  // A win with half its shots left also has a third left, so it is counted in both pairs.
  struct Tally {
    int withAThird = 0, twoStars = 0, withHalf = 0, threeStars = 0;
  };
  const BotWinsByLevel record = LoadBotWins(LEVEL_DRAWINGS);
  std::map<int, Tally> chapters;
  for (const Level& level : levels_) {
    SCOPED_TRACE(level.number);
    const auto [one, two, three] = level.stars;
    EXPECT_TRUE(0 < one && one < two && two < three);
    const auto played = record.find(level.number);
    // This must be fatal, because the loop below reads through the iterator. The fingerprint ties
    // the kept wins to the level as it is drawn now.
    ASSERT_TRUE(played != record.end() && played->second.fingerprint == Fingerprint(level))
        << "changed since its stars were set: flinderpop-levels stars " << level.number;
    Tally& tally = chapters[ChapterOf(level.number)];
    for (const Win& win : played->second.wins) {
      // The kept score leaves out the bonus for spare moves, so it is added before the stars are
      // compared.
      const int score = win.score + BonusFor(win.movesLeft);
      EXPECT_GE(score, one) << "a win without a star";
      // Multiplying avoids a rounded division. With 25 shots, 9 left count as a third (27 against
      // 25) and 8 do not (24); for a half it takes 13.
      if (3 * win.movesLeft >= level.shots) {
        ++tally.withAThird;
        tally.twoStars += score >= two;
      }
      if (2 * win.movesLeft >= level.shots) {
        ++tally.withHalf;
        tally.threeStars += score >= three;
      }
    }
  }
  for (const auto& [chapter, tally] : chapters) {
    SCOPED_TRACE(fmt::format("chapter {}", chapter));
    // At least nine in ten, in whole numbers: of 20 such wins 18 must earn their stars. A chapter
    // with no such win passes as 0 against 0.
    EXPECT_GE(10 * tally.twoStars, 9 * tally.withAThird)
        << tally.twoStars << " of " << tally.withAThird << " wins with a third left earn two stars";
    EXPECT_GE(10 * tally.threeStars, 9 * tally.withHalf)
        << tally.threeStars << " of " << tally.withHalf << " wins with half left earn three";
  }
}

// A level of every second chapter, at each pace in turn.
TEST_F(ShippedLevels, ASpreadOfThemIsPlayedToTheEnd) {
  Start({"--fake"});
  Do("frame 0.05");
  int games = 0, wins = 0;
  // The step goes through levels 28, 95, 162 and so on, and with 1,100 levels ends exactly on the
  // last, after 17 games. Counting in the loop header keeps a lost game in the total although the
  // body leaves it early.
  for (int level = 28; level <= kLevelCount; level += 67, ++games) {
    Do(fmt::format("level {}", level));
    const std::string result = Do("bot")["result"];
    EXPECT_NE(result, "stuck") << level;
    if (result != "won") continue;
    ++wins;
    EXPECT_GE(Do("board")["stars"], 1) << level;
  }
  // More than a third must be won, so 17 games need at least 6 wins.
  EXPECT_GT(3 * wins, games);
}

}  // namespace
}  // namespace fp::levels

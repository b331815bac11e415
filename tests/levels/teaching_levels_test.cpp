// The lessons force the colour of the first shot. Their boards must give that shot its purpose.

#include <fmt/core.h>

#include "board/game_manager.h"
#include "board/remove_control.h"
#include "board/searches.h"
#include "drive/reach.h"
#include "journeys/journey.h"
#include "level/game_scene.h"

namespace fp {
namespace {

constexpr int kRed = 1, kBlue = 3;

class TeachingLevels : public Journey {
 protected:
  // One place where the shot can come to rest, and the cells of its colour that it would join
  // there.
  struct Match {
    drive::Landing landing;
    std::vector<Point> popped;
  };

  void SetUp() override { Start({"--fake"}); }

  // The searches read the live board through GameManager::Instance, so a level is searched only
  // after its scene reports initEnd.
  void Open(int level) {
    Do(fmt::format("level {}", level));
    ASSERT_TRUE(RunUntil([] { return GameScene::Instance->initEnd; }));
  }

  // Nothing is fired. Each landing the current board allows is tried with the given colour, the
  // rings of like bubbles found from there are joined into one list, and landings that gather
  // fewer than kSmallestMatch are dropped.
  static std::vector<Match> MatchesOf(int colour) {
    std::vector<Match> matches;
    for (const drive::Landing& landing : drive::FindLandings(1)) {
      Match match{landing};
      for (const auto& ring : GetSameBubble(GameManager::Instance, landing.cell, colour)) {
        match.popped.insert(match.popped.end(), ring.begin(), ring.end());
      }
      if (std::ssize(match.popped) >= RemoveControl::kSmallestMatch) matches.push_back(match);
    }
    return matches;
  }

  static bool HasDirectMatch(int colour) {
    return std::ranges::any_of(MatchesOf(colour),
                               [](const Match& m) { return m.landing.bounces == 0; });
  }
};

TEST_F(TeachingLevels, ExposeTheForcedColour) {
  for (const auto& [level, colour] :
       {std::pair(1, kBlue), {2, kRed}, {3, kRed}, {4, kRed}, {11, kRed}, {13, kRed}, {41, kRed}}) {
    Open(level);
    EXPECT_TRUE(HasDirectMatch(colour)) << level;
  }
}

// Level 2 offers blue no match at all, while the test above finds a direct one for red, so only a
// change of colour helps. On level 12 blue has matches, but each needs at least one bounce.
TEST_F(TeachingLevels, CallForTheSwapAndTheBankShot) {
  Open(2);
  EXPECT_TRUE(MatchesOf(kBlue).empty());
  Open(12);
  EXPECT_FALSE(HasDirectMatch(kBlue));
  EXPECT_FALSE(MatchesOf(kBlue).empty());
}

TEST_F(TeachingLevels, OpenEachBucketLessonWithACutStraightAhead) {
  for (const auto& [level, colour] : {std::pair(5, kRed),
                                      {8, kRed},
                                      {10, kRed},
                                      {15, kBlue},
                                      {17, kBlue},
                                      {24, kBlue},
                                      {25, kBlue}}) {
    SCOPED_TRACE(level);
    Open(level);
    const std::vector<Match> matches = MatchesOf(colour);
    const auto ahead = std::ranges::find_if(matches, [](const Match& m) {
      // Straight up is 90 degrees. Half the landing's width and one degree more are allowed: a
      // width of 4 accepts 87 to 93.
      return std::abs(m.landing.degrees - 90) <= m.landing.width / 2 + 1;
    });
    ASSERT_NE(ahead, matches.end());
    // The popped cells are passed as if already gone, so what comes back is what would drop after
    // the shot. It has to be a large cut, and no elf may be part of it.
    const std::vector<Point> fallen = FindUnsupported(GameManager::Instance, ahead->popped);
    EXPECT_GE(fallen.size(), 16u);
    for (const Point cell : fallen) EXPECT_FALSE(GameManager::Instance->BubbleAt(cell)->IsElf());
  }
}

}  // namespace
}  // namespace fp

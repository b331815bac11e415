// Score and stars, the witch, and the ends of a level.
#include <set>

#include "board/flying_cloud_scr.h"
#include "board/level_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/render/stage.h"
#include "engine/system/device.h"
#include "framework/core/record_manager.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "journeys/small_level.h"

namespace fp {
namespace {

class InLevel : public SmallLevel {
 protected:
  static int Record(const char* group, const std::string& key) {
    return RecordManager::GetIntRecord(group, key, 0);
  }
  int Offers() const { return LogCount("Failure requires purchase steps"); }
  std::vector<std::string> HostCalls() {
    Strings methods;
    const Json calls = Do("calls");
    for (const Json& call : calls["host"]) methods.push_back(call["method"]);
    return methods;
  }
};

TEST_F(InLevel, TheBarFillsByBandsAndAJumpFliesOnlyTheHigherStar) {
  Play({{"A"}});
  struct Case {
    int points, stars;
    float fill;
  };
  // The points add up to 500, 3000 and 4000, so the second step jumps from no star straight to
  // two.
  for (const Case& each : {Case{500, 0, 0.125f}, {2500, 2, 0.825f}, {1000, 3, 1}}) {
    Level().AddScore(each.points, {}, score_type::kBonus, {});
    EXPECT_EQ(Level().GetScoreStar(), each.stars);
    EXPECT_FLOAT_EQ(Level().scoreProgress->fillAmount, each.fill);
  }
  // Praise adds no points, so the total stays at 4000. ScoreText with a capital is the floating
  // text, not the total.
  Level().Praise(score_type::kHugeFall);
  EXPECT_EQ(TextOf("scoreText"), "4000");
  EXPECT_THAT(TextOf("ScoreText"),
              ::testing::StartsWith(GameEntry::GetString("KillBubble9").substr(0, 3)));
  RunFor(2);
  // The jump from 0 to 2 passed over the first star, so its image stays off.
  EXPECT_FALSE(Level().startImg1->IsEnabled());
  EXPECT_TRUE(Level().startImg2->IsEnabled() && Level().startImg3->IsEnabled());
}

TEST_F(InLevel, ThreeElvesInOnePopArePraisedAndSixMore) {
  const std::string three = GameEntry::GetString("KillBubble2");
  const std::string six = GameEntry::GetString("KillBubble3");
  const struct {
    int elves;
    // Five elves still get the praise for three; the next one begins at six.
    std::string praise;
  } cases[] = {{2, ""}, {3, three}, {5, three}, {6, six}};
  for (const auto& [elves, praise] : cases) {
    std::string row;
    for (int i = 0; i < elves; ++i) row += "AJ ";
    Play({.rows = {row + "H"}});
    std::set<std::string> seen;
    Launch("A", {1, 0});
    // The predicate never holds, so this runs for its full 1.5 seconds and gathers the texts that
    // come and go meanwhile.
    RunUntil(
        [&] {
          for (const std::string& text : Texts()) seen.insert(text);
          return false;
        },
        1.5f);
    for (const std::string& each : {three, six}) {
      // Both strings are checked, so six elves must bring the second praise without the first.
      EXPECT_EQ(seen.contains(each), each == praise) << elves << " elves, " << each;
    }
  }
}

TEST_F(InLevel, CloudsDriftInSightBehindTheBoard) {
  Play({.rows = {"A"}, .number = 48});
  const auto clouds = GameObject::Root().GetAllInChildren<FlyingCloudScr>();
  ASSERT_FALSE(clouds.empty());
  // A renderer with no sorting order counts as 0, for the board and the clouds alike.
  const int board = At(0, 0).gameObject().GetInChildren<SpriteRenderer>()->sortingOrder.value_or(0);
  int seen = 0;
  for (const auto& cloud : clouds) {
    // Adds 1 for a cloud that overlaps the screen. The order below is checked for clouds out of
    // sight too.
    seen += Stage::ScreenRect(cloud->gameObject()).Overlaps({{0, 0}, Screen::Size()});
    EXPECT_LT(cloud->img->sortingOrder.value_or(0), board);
  }
  EXPECT_GE(seen, 2);
}

TEST_F(InLevel, TheTargetTextCountsAnElfOnlyWhenItHasLanded) {
  Play({.rows = {"A AJ B BJ"}, .target = 2});
  Launch("A", {1, 0});
  // The harvest count rises ahead of the text, so there is a moment with a count of 1 and "0/2" on
  // show.
  ASSERT_TRUE(RunUntil([] { return Level().iHarvestNum == 1; }));
  EXPECT_EQ(TextOf("targetText"), "0/2");
  RunFor(2);
  EXPECT_EQ(TextOf("targetText"), "1/2");
}

TEST_F(InLevel, TheWitchWorriesOverFewMovesAndNothingEndsHerJoy) {
  Play({.rows = {"A A H A A H A AJ"}, .moves = 7, .target = 1});
  // This pops columns 0 and 1, and the shot at (1, 3) pops 3 and 4. The H bubbles keep the groups
  // apart, so the elf in column 7 is left for the shot at (1, 6).
  Fire("A", {1, 0});
  RunFor(2);
  EXPECT_EQ(Level().skelet->Current(), "start");
  Fire("A", {1, 3});
  Fire("B", {0, 10});
  RunFor(3);
  // Three of the seven moves are spent, which leaves four.
  EXPECT_EQ(Level().skelet->Current(), "worry");
  Fire("A", {1, 6});
  // An animation asked for after the win must not replace the happy one.
  Level().SwitchoverElfAni("fire");
  EXPECT_EQ(Level().skelet->Current(), "happy");
}

TEST_F(InLevel, TheWitchNeverCallsOutOnTheThirdOrSixthShotOfARound) {
  Play({{"A"}});
  Do("calls");
  std::array<int, 6> calls{};
  for (int round = 0; round < 30; ++round) {
    // Slot 0 gathers the first shot of a round, slot 5 the sixth. The level is fresh and the loop
    // runs in whole rounds of six, which keeps the slots in step with the level's own count.
    for (int& call : calls) {
      Level().vo_role_shoot();
      RunFor(0.05f);
      for (const std::string& sound : Do("calls")["sounds"].get<Strings>()) {
        EXPECT_THAT(sound, ::testing::MatchesRegex("vo_role_shoot[1-4]"));
        ++call;
      }
    }
  }
  EXPECT_EQ(calls[2], 0);
  EXPECT_EQ(calls[5], 0);
  EXPECT_GT(calls[0], calls[1]);
  EXPECT_GT(calls[1], 0);
  // The two are summed, so one of them may stay silent through all 30 rounds.
  EXPECT_GT(calls[3] + calls[4], 0);
}

TEST_F(InLevel, TheWitchSulksMoreOftenWithEachMissAndAClearForgivesNone) {
  Play({{"A"}});
  // The argument false is a miss and true a clear. The clear in between neither raises nor resets
  // the count, so it ends at 2.
  Level().GirlAni_fault(false);
  Level().GirlAni_fault(true);
  Level().GirlAni_fault(false);
  EXPECT_EQ(Level().iFaultCombo, 2);
  RunFor(1);
  // The result is dropped to start the count of sounds afresh for the loop.
  TimesPlayed("vo_role_despond");
  int sulks = 0;
  // The count stands at 2, so the first pass is the third miss. At one in two, 60 misses give
  // about 30 sulks, and 19 to 41 are accepted.
  for (int miss = 0; miss < 60; ++miss) {
    Level().GirlAni_fault(false);
    RunFor(0.6f);
    sulks += TimesPlayed("vo_role_despond");
  }
  EXPECT_GT(sulks, 18) << "half of the misses from the third on";
  EXPECT_LT(sulks, 42);
}

TEST_F(InLevel, TheComboBannerComesInFromFiveOn) {
  Play({{"A"}});
  const GameObject& banner = Level().comboTrs;
  const Vec2 rest = banner.AnchoredPosition();
  Level().ShowCombo(4);
  RunFor(0.5f);
  EXPECT_EQ(banner.AnchoredPosition(), rest);
  Level().ShowCombo(6);
  RunFor(0.5f);
  EXPECT_EQ(Level().comboText->text, "6");
  // The comparison is exact, so the slide has to end right on its target within half a second.
  EXPECT_EQ(banner.AnchoredPosition(), Vec2(-120, 320));
  RunFor(1);
  EXPECT_EQ(banner.AnchoredPosition(), Vec2(300, 320));
}

TEST_F(InLevel, AWinFiresTheMovesLeftAndIsSaved) {
  // One elf too many, and a big one for the win to clear away.
  const Setup setup{
      .rows = {"AJ AJ . . H H H", ". . . . P+ P+", ". . . . P+ P P+", ". . . . P+ P+"},
      .moves = 4,
      .target = 1};
  Play(setup);
  UserData& user = UserData::Instance();
  // Makes level 200, which Play uses when no number is given, the next one to pass, so that this
  // counts as a first win.
  user.SetPassLevel(199);
  const int lives = user.GetUserLoveCount();
  Fire("A", {1, 0});

  EXPECT_TRUE(Board().BubbleArray.empty());
  // One of the four moves is shot. The three left pay 1000, 2000 and 3000 on top of 60 points,
  // 6060 in all.
  EXPECT_EQ(Level().gameScore, 6 * 10 + 1000 + 2000 + 3000);
  EXPECT_THAT(HostCalls(), ::testing::Contains("gameCompleteLevel"));
  EXPECT_EQ(user.GetUserLoveCount(), lives + 1);
  EXPECT_EQ(user.GetPassLevel(), 200);
  EXPECT_EQ(LevelManager::Instance().GetNowSelectLevel(), 201);
  EXPECT_EQ(Record(LevelDataKey::Group, LevelDataKey::LevelStar(200)), 3);

  // A poorer win replaces the score and nothing else.
  Play({.rows = {"AJ A"}, .moves = 2, .target = 1});
  Fire("A", {1, 0});
  // Two bubbles and the shot at 10 each, plus 1000 for the one move left.
  EXPECT_EQ(Record(LevelDataKey::Group, LevelDataKey::LevelScore(200)), 1030);
  EXPECT_EQ(Record(LevelDataKey::Group, LevelDataKey::LevelStar(200)), 3);
  EXPECT_EQ(Level().BeforeStar, 3);
  EXPECT_EQ(Record(UserDataKey::Group, UserDataKey::ChestCount), 1);
  EXPECT_EQ(user.GetPassLevel(), 200);
}

TEST_F(InLevel, TheLastShotMayStillWinOrEarnMovesByWhatItDrops) {
  // So long a cascade is over well before its fall check.
  Play({.rows = {"A A A A A A", "A A A BJ"}, .moves = 1, .target = 1});
  // Nine A bubbles pop with the shot, and the BJ they held up falls. No move is left, so the win
  // rests on that fall alone.
  Fire("A", {2, 1});
  EXPECT_TRUE(Level().WinPanel->IsActive());

  Play({.rows = {"AA A B"}, .moves = 1});
  Fire("A", {1, 0});
  // The one move is spent and the shot earns three, so no offer may follow.
  EXPECT_EQ(Level().MoveNum, 3);
  WaitUntilReady();
  EXPECT_EQ(Offers(), 0);
}

TEST_F(InLevel, OutOfMovesItOffersMoreOnceAndThenPlaysOnOrIsLost) {
  Play({.rows = {"JA A B"}, .moves = 3});
  // This one shot empties all three moves: it costs 1, and what it pops takes the other 2.
  Fire("A", {1, 0});
  RunFor(2);
  EXPECT_EQ(Level().MoveNum, 0);
  EXPECT_EQ(Offers(), 1);
  EXPECT_TRUE(Queue().Bubbles().empty());

  // Closing the offer this way decides nothing; the test makes the choice itself, with
  // BuyMoveCallBack here and GameLoseUI further down.
  UIManager::CloseAllUI();
  Level().BuyMoveCallBack(1);
  WaitUntilReady();
  // An empty key shoots whatever is loaded. It uses up the bought move, so the offer comes a
  // second time.
  Fire("", {0, 8});
  EXPECT_EQ(Offers(), 2);

  UIManager::CloseAllUI();
  Level().GameLoseUI();
  RunFor(1);
  EXPECT_TRUE(Level().LosePanel->IsActive());
  EXPECT_FALSE(Sees("PauseButton") || Sees("scoreText"));
  EXPECT_THAT(HostCalls(), ::testing::Contains("gameExitLevel"));
}

TEST_F(InLevel, TheMovesNeverGoBelowZeroAndTenLeftIsAnnounced) {
  Play({.rows = {"A B"}, .moves = 2});
  Level().OperationMove(3, /*isAdd=*/false, GameScene::kShowCount);
  EXPECT_EQ(Level().MoveNum, 0);
  EXPECT_EQ(TextOf("moveText"), "0");
  RunFor(1);
  EXPECT_EQ(Offers(), 1);

  UIManager::CloseAllUI();
  Do("calls");
  Level().OperationMove(10, /*isAdd=*/true, GameScene::kShowGain);
  // With kShowGain the text shows the gain first and the new total within a second.
  EXPECT_EQ(TextOf("moveText"), "+10");
  RunFor(1);
  EXPECT_EQ(TextOf("moveText"), "10");
  EXPECT_EQ(TimesPlayed("b_remain_10_bubbles"), 1);
}

TEST_F(InLevel, MovesThatComeBackFillTheEmptySlotsOfTheQueue) {
  Play({.rows = {"B C"}, .moves = 2});
  Fire("A", {0, 8});
  ASSERT_EQ(Level().MoveNum, 1);
  ASSERT_EQ(QueueKeys().size(), 1u);
  Level().OperationMove(3, /*isAdd=*/true, GameScene::kShowCount);
  EXPECT_EQ(QueueKeys().size(), 2u);
}

TEST_F(InLevel, TheLastLevelWonIsCountedAndStaysSelected) {
  Play({.rows = {"AJ A"}, .moves = 1, .target = 1, .number = 1100});
  UserData::Instance().SetPassLevel(1099);
  Fire("A", {1, 0});
  EXPECT_EQ(UserData::Instance().GetPassLevel(), 1100);
  // A win normally selects the level after it, as 200 does 201, but past the last one there is
  // nothing to select.
  EXPECT_EQ(LevelManager::Instance().GetNowSelectLevel(), 1100);
}

TEST_F(InLevel, APickLeftFromAnEarlierStartWindowIsNotSpentUnseen) {
  Play({{"A"}});
  // This pick was not made in the window being opened. Were it kept, the next start would spend a
  // unit that the player did not choose.
  UserData::Instance().PlaySkillUse3 = true;
  Do("open PlayWindow");
  EXPECT_FALSE(UserData::Instance().PlaySkillUse3);
}

}  // namespace
}  // namespace fp

// The ways into a level and out of it, short of winning.
#include <fmt/core.h>

#include "drive/sight.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/audio/volume_keys.h"
#include "framework/core/util.h"
#include "framework/player/record_keys.h"
#include "level/around_level.h"
#include "level/streak/continuous_item_arranger.h"
#include "level/windows/play_window.h"
#include "platform/host/player_prefs_manager.h"

namespace fp {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class LevelWindows : public AroundLevel {
 protected:
  void StartWithStreak(int streak, int gold = 0) {
    // Saved ahead of StartAs, which starts the game, so that the streak is in the records from the
    // beginning.
    RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::SequenceWinCount, streak);
    StartAs(30, gold);
  }
  static void SetVideosToday(const std::string& counter, int videos) {
    // The videos are counted under a key for each day, made of the counter's name and today's day.
    RecordManager::SaveRecord(UserDataKey::Group, counter + Util::GetNowTime_Day(), videos);
  }
  // The levels that the host was told are won, since it was last asked.
  std::vector<int> WinsHeard() {
    std::vector<int> levels;
    const Json calls = Do("calls");
    for (const Json& call : calls["host"]) {
      if (call["method"] == "gameCompleteLevel") levels.push_back(call["args"][0]);
    }
    return levels;
  }
};

TEST_F(LevelWindows, TheStartWindowShowsTheLevelAndNeedsALife) {
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::LevelStar(30), 2);
  StartAs(30);
  Press("Level30/node");
  EXPECT_EQ(TextOf("LevelNumberText"), "Level 30");
  EXPECT_TRUE(Sees("Hollow/Star2"));
  EXPECT_FALSE(Sees("Hollow/Star3"));
  Press("SkillSelectItem0/SkillButton");
  // Leaving by the close button drops the pick made just before.
  Press("CloseButton");
  EXPECT_FALSE(User().PlaySkillUse1);

  // Takes away the five lives that StartAs gave, so Play opens the lives shop above the start
  // window and no level is entered.
  User().DelLoveCount(5);
  OpenPlayWindow(30);
  Press("StartBtn");
  EXPECT_EQ(Windows().back(), "BuyLoveUIWindow");
  EXPECT_TRUE(IsOpen("PlayWindow"));
  EXPECT_EQ(Scene(), "MainScene");
}

// A button on show either takes a tap or says that it cannot, while its window slides in, while
// the window above it leaves, and while its own window leaves.
TEST_F(LevelWindows, AButtonOnShowTakesTheTapOrSaysItCannot) {
  // The full path is needed because the start window underneath has a CloseButton as well.
  const std::string shopClose = "BuyLoveUIWindow/m_uiRoot/Dialog/CloseButton";
  StartAs(30);
  User().DelLoveCount(5);  // so that Play opens the lives shop
  const auto tapPlay = [&] {
    ASSERT_TRUE(Sees("StartBtn"));
    // A button that says it cannot be tapped is in order, and the check ends there. The fault
    // looked for is one that says it can and then ignores the tap.
    if (!CanTap("StartBtn")) return;
    Do("tap StartBtn");
    EXPECT_EQ(Windows().back(), "BuyLoveUIWindow") << "Play looked usable but took no tap";
  };

  LevelManager::Instance().SetNowSelectLevel(30);
  Do("open PlayWindow");
  // OpenPlayWindow would wait 0.8 seconds, by which time the slide is over; the tap has to fall
  // inside it.
  Do("wait 0.1");
  tapPlay();
  // The second half needs the shop open, so if the early tap was refused, Play is pressed again
  // once it can be.
  if (!IsOpen("BuyLoveUIWindow")) Press("StartBtn");
  ASSERT_TRUE(RunUntil([&] { return CanTap(shopClose); }));
  Do("tap " + shopClose);
  ASSERT_TRUE(Sees(shopClose));
  EXPECT_FALSE(CanTap(shopClose)) << "the shop has let go of its buttons";
  Do("wait 0.45");
  tapPlay();
}

TEST_F(LevelWindows, TheStartWindowCentresPlayAndGivesTheWishALineOfItsOwn) {
  StartAs(30);
  OpenPlayWindow(30);
  const auto rectOf = [](const std::string& name) {
    const std::optional<drive::Seen> seen = drive::FindOnScreen(name);
    // This has to be an EXPECT, since ASSERT cannot be used in a lambda that returns a value. A
    // missing item therefore gives an empty Rect, and the optional is not read while it holds
    // nothing.
    EXPECT_TRUE(seen) << name;
    return seen ? seen->rect : Rect{};
  };
  const float middle = rectOf("PlayWindow/m_uiRoot/Dialog/Frame").Center().x;
  const Rect play = rectOf("StartBtn/Face"), wish = rectOf("FreeBtnText");
  EXPECT_NEAR(play.Center().x, middle, 1);
  EXPECT_NEAR(wish.Center().x, middle, 1) << "the wish is not squeezed in beside Play";
  EXPECT_FALSE(wish.Overlaps(play));
  for (const char* booster : {"SkillSelectItem0", "SkillSelectItem1", "SkillSelectItem2"}) {
    EXPECT_FALSE(wish.Overlaps(rectOf(std::string(booster) + "/SkillButton"))) << booster;
  }
}

TEST_F(LevelWindows, APayerIsOfferedThreeVideosADay) {
  StartAs(30);
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::UserIsPay, 1);
  // At 3 the day's limit is reached, at 2 one video is left. The two windows count apart:
  // PlayCount belongs to the start window, BuyMoveVideoCount to the one that sells moves.
  for (const int videos : {3, 2}) {
    SetVideosToday(UserDataKey::PlayCount, videos);
    SetVideosToday(UserDataKey::BuyMoveVideoCount, videos);
    Play({.rows = kOneElf});
    RunOutOfMoves();
    EXPECT_EQ(Sees("FreeVideoButton"), videos < 3);
    OpenPlayWindow(30);
    EXPECT_EQ(Sees("FreePower"), videos < 3);
  }
}

// A day's count of videos at the largest int stays there, and the video still pays.
TEST_F(LevelWindows, AVideoCountedAtTheLargestIntStillBuysMoves) {
  StartAs(30);
  // One more than INT_MAX overflows a signed int, which is undefined, so the count must stay put.
  // The player is not marked as a payer here, so the limit of three does not hide the button.
  SetVideosToday(UserDataKey::BuyMoveVideoCount, INT_MAX);
  Play({.rows = kOneElf});
  RunOutOfMoves();
  Press("FreeVideoButton");
  EXPECT_EQ(Level().MoveNum, 7);
  EXPECT_EQ(Record(UserDataKey::Group, UserDataKey::BuyMoveVideoCount + Util::GetNowTime_Day()),
            INT_MAX);
}

TEST_F(LevelWindows, TheBannerLeavesAfterASecondAndOnlyThenHandsBackToTheLevel) {
  StartWithStreak(1);
  WriteLevel({.rows = kOneElf});
  Do("level 200");
  ASSERT_TRUE(RunUntil([&] { return IsOpen("ReadyGoUIWindow"); }));
  Do("wait 0.5");
  // A tap after half a second must not cut the banner short: it is still up about 1.1 seconds in,
  // and gone by about 1.4.
  TapScreen();
  Do("wait 0.6");
  EXPECT_TRUE(IsOpen("ReadyGoUIWindow"));
  EXPECT_FALSE(Level().playPropMagicPower->IsActive()) << "the streak's charge waits for the slide";
  Do("wait 0.3");
  EXPECT_FALSE(IsOpen("ReadyGoUIWindow"));
  EXPECT_TRUE(Level().playPropMagicPower->IsActive());
}

TEST_F(LevelWindows, PauseSwitchesTheSoundAndLeadsBackToTheLevel) {
  StartAs(30);
  Play({.rows = kOneElf});
  AudioPlayManager::SetMusicVolume(0.5f);
  Press("PauseButton");
  Press("MusicButton");
  EXPECT_TRUE(Sees("MusicClose"));
  EXPECT_FALSE(Sees("SoundClose"));
  // Switching the music off saves 0. The default of -1 would give away that nothing had been
  // saved.
  EXPECT_EQ(
      RecordManager::GetFloatRecord(GameSettingDataKey::Group, GameSettingDataKey::MusicVolume, -1),
      0);
  Press("MusicButton");
  // Switched on again, the music plays at full volume and not at the 0.5 it had before.
  EXPECT_EQ(AudioPlayManager::MusicVolume(), 1);

  Press("QuitButton");
  EXPECT_EQ(TextOf("ExitUIWindow/m_uiRoot/Dialog/Ribbon/TitleText"), "Quit");
  // The player has no streak to lose, so the warning is not shown.
  EXPECT_FALSE(Sees("mHintText"));
  Press("CloseButton");
  Press("RetryButton");
  EXPECT_EQ(TextOf("ExitUIWindow/m_uiRoot/Dialog/Ribbon/TitleText"), "Retry");
  EXPECT_EQ(TextOf("SureText"), "Retry");
  Press("ContinueButton");
  EXPECT_TRUE(drive::IsReadyToShoot());
  Press("PauseButton");
  Press("ResumeButton");
  EXPECT_TRUE(drive::IsReadyToShoot());
  // Entering the level took one of the five lives. Pausing, and backing out of quit and retry,
  // took none.
  EXPECT_EQ(User().GetUserLoveCount(), 4);
}

TEST_F(LevelWindows, RetryAndQuitCostALifeAndOnANewLevelTheStreak) {
  StartWithStreak(2);
  // Level 30 is already passed, so leaving it puts no streak at risk and brings no warning.
  Play({.rows = kOneElf, .number = 30});
  Press("PauseButton");
  Press("RetryButton");
  EXPECT_FALSE(Sees("mHintText"));
  Press("SureButton");
  StartSelectedLevel();
  // A life is taken on entering a level: 5 becomes 4 with Play and 3 with the retried start. The
  // next Play makes it 2, and quitting takes nothing on top.
  EXPECT_EQ(User().GetUserLoveCount(), 3);
  EXPECT_EQ(Record(LevelDataKey::Group, LevelDataKey::SequenceWinCount), 2);

  // Without a number this is level 200, which is not passed yet, so here the streak of 2 is at
  // stake.
  Play({.rows = kOneElf});
  Press("PauseButton");
  Press("QuitButton");
  EXPECT_TRUE(Sees("mHintText"));
  Press("SureButton");
  Do("wait 3");
  EXPECT_EQ(Scene(), "LevelScene");
  EXPECT_EQ(User().GetUserLoveCount(), 2);
  EXPECT_EQ(User().GetPassLevel(), 30);
  EXPECT_EQ(Record(LevelDataKey::Group, LevelDataKey::SequenceWinCount), 0);
}

// The host hears of the win at once, but it is saved only after the bonus shots; a quit in between
// would throw it away.
TEST_F(LevelWindows, AWonLevelCannotBePausedSoNoQuitLosesTheWin) {
  StartWithStreak(2);
  Play({.rows = kOneElf, .moves = 6, .target = 1});
  const int lives = User().GetUserLoveCount();
  Launch("A", {1, 0});
  ASSERT_TRUE(RunUntil([&] { return Level().iHarvestNum == Level().iTargetNum; }));
  // A bare tap, because Press would insist that the button can be tapped.
  Do("tap PauseButton");
  Do("wait 0.8");
  EXPECT_FALSE(IsOpen("PauseUIWindow"));

  ASSERT_TRUE(RunUntil([&] { return Level().WinPanel->IsActive(); }));
  Do("wait 1");
  EXPECT_EQ(User().GetPassLevel(), 31);
  // The win gives back the life that was taken on entering.
  EXPECT_EQ(User().GetUserLoveCount(), lives + 1);
  EXPECT_EQ(Record("LevelData", "SequenceWinCount"), 2);
}

// A pause tapped while the winning shot flies still opens, and the level wins behind it. Leaving
// from there, before the bonus shots would save the win, takes the win along, counted once, and
// keeps the streak.
TEST_F(LevelWindows, LeavingALevelWonBehindThePauseKeepsTheWinOnce) {
  using Key = TAMBRELPLAYERPRFEFTYPE;
  StartWithStreak(2);
  struct Case {
    const char* button;
    int level;
  };
  for (const Case& each : {Case{"QuitButton", 200}, {"RetryButton", 201}}) {
    SCOPED_TRACE(each.button);
    // Nineteen moves are left after the shot. Their bonus shots take long enough to leave the
    // level before the win is saved.
    Play({.rows = kOneElf, .moves = 20, .target = 1, .number = each.level});
    Level().AddScore(2500, {}, score_type::kBonus, {});  // two stars before the shot
    // Read anew for each case, since the first one has already raised the passed level and the
    // number of wins.
    const int passed = User().GetPassLevel(), lives = User().GetUserLoveCount();
    const int wins = PlayerPrefsManager::GetData(Key::TOTALPASSLEVELCOUNT);
    const auto expectWonOnce = [&] {
      EXPECT_EQ(User().GetPassLevel(), passed + 1);
      EXPECT_EQ(User().GetUserLoveCount(), lives + 1);
      EXPECT_EQ(PlayerPrefsManager::GetData(Key::TOTALPASSLEVELCOUNT), wins + 1);
      EXPECT_GE(Record(LevelDataKey::Group, LevelDataKey::LevelStar(each.level)), 2);
      // The streak is kept in the records and in a static count as well, and leaving must not
      // disturb either.
      EXPECT_EQ(Record(LevelDataKey::Group, LevelDataKey::SequenceWinCount), 2);
      EXPECT_EQ(ContinuousItemArranger::gSequenceCount, 2);
    };

    // The result is dropped; the call clears away wins that the host heard of earlier.
    WinsHeard();
    Launch("A", {1, 0});
    // Launch returns while the shot is still flying, so the pause gets in before the elf is freed.
    Do("tap PauseButton");
    ASSERT_TRUE(IsOpen("PauseUIWindow"));
    ASSERT_TRUE(RunUntil([&] { return Level().iHarvestNum == Level().iTargetNum; }));
    TapWhenReady(each.button);
    ASSERT_TRUE(RunUntil([&] { return CanTap("SureButton"); }));
    // Had the win been saved by now, the checks below would pass without leaving having saved
    // anything.
    ASSERT_EQ(User().GetPassLevel(), passed) << "the bonus shots have already saved the win";
    Do("tap SureButton");

    // Wrapped in a string_view because == on two char pointers compares addresses, not text.
    if (std::string_view(each.button) == "QuitButton") {
      ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScene"; }));
      expectWonOnce();
    } else {
      ASSERT_TRUE(RunUntil([&] { return IsOpen("PlayWindow"); }));
      expectWonOnce();
      // The level goes on behind the start window, and its bonus shots do not count it again.
      ASSERT_TRUE(RunUntil([&] { return Level().WinPanel->IsActive(); }));
      Do("wait 1");
      expectWonOnce();
    }
    const std::vector<int> heard = WinsHeard();
    EXPECT_THAT(heard, Not(IsEmpty()));
    // The host may be told of the win more than once, as long as it is for this level.
    EXPECT_THAT(heard, Each(each.level)) << "the next level is selected once the win is saved";
  }
}

// What the platform gives for a win, the level reward and on every third level the mystery box,
// reaches the player of a level won behind the pause: on the map after a quit, over the start
// window after a retry. The platform rewards each level once, so each case has a level of its own.
TEST_F(LevelWindows, ALevelWonBehindThePauseStillOffersItsCash) {
  // The empty list takes the place of the default "--fake" option of StartAs.
  StartAs(199, 0, {});
  int gold = 0;
  struct Case {
    const char* button;
    int level;
    const char* offer;
  };
  // 201 and 204 divide by three and bring the box; 202 and 205 do not and bring the plain reward.
  // Both ways out are tried with both.
  for (const Case& each : {Case{"QuitButton", 202, "CommonRewardCanvas"},
                           {"QuitButton", 201, "mysteriousBoxUIWindow"},
                           {"RetryButton", 205, "CommonRewardCanvas"},
                           {"RetryButton", 204, "mysteriousBoxUIWindow"}}) {
    SCOPED_TRACE(each.button + std::to_string(each.level));
    Play({.rows = kOneElf, .moves = 20, .target = 1, .number = each.level});
    Launch("A", {1, 0});
    Do("tap PauseButton");
    ASSERT_TRUE(RunUntil([&] { return Level().iHarvestNum == Level().iTargetNum; }));
    TapWhenReady(each.button);
    TapWhenReady("SureButton");
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScene" || IsOpen("PlayWindow"); }));
    Do("wait 3");
    EXPECT_EQ(Windows().back(), each.offer) << "on top";
    if (Scene() != "LevelScene") {
      // The win has moved the selection on, so after a retry of 205 the window shows "Level 206".
      EXPECT_EQ(PlayWindow::Instance->LevelNumberText->text,
                fmt::format("Level {}", each.level + 1));
    }
    // Its first-win gold is paid on the way out of the level.
    gold += 30;
    if (Scene() == "LevelScene") {
      EXPECT_EQ(TextOf("GoldObj"), std::to_string(gold));
    }
    // Moving on to another level would bring to light a second payment for the level left behind;
    // the total must still be 30 for each case so far.
    Do("level 100");
    Do("wait 3");
    EXPECT_EQ(User().GetUserGold(), gold);
  }
}

TEST_F(LevelWindows, MovesGetDearerWithEachPurchaseOfAnAttempt) {
  // Four purchases take 4200 and leave 1499, one short of even the fourth price.
  StartAs(30, 600 + 900 + 1200 + 1500 + 1499);
  Play({.rows = kOneElf});
  for (const int price : {600, 900, 1200, 1500}) {
    const int before = User().GetUserGold();
    RunOutOfMoves();
    Press("PlayOnButton");
    EXPECT_EQ(User().GetUserGold(), before - price);
    EXPECT_EQ(Level().MoveNum, 8);
    EXPECT_TRUE(drive::IsReadyToShoot());
  }
  for (const FZDownBorder& bucket : Level().Buckets()) EXPECT_TRUE(bucket.IsFull());
  RunOutOfMoves();
  Press("PlayOnButton");
  // Without enough gold no moves are bought: the gold shop opens on top of the offer and the 1499
  // stay.
  EXPECT_THAT(Windows(), ElementsAre("BuyBubbleMoveNumWindow", "AdGoldUIWindow"));
  EXPECT_EQ(User().GetUserGold(), 1499);

  Play({.rows = kOneElf});
  RunOutOfMoves();
  // The price belongs to the attempt, so a new one starts again at 600.
  EXPECT_EQ(TextOf("GoldText1"), "600");
}

TEST_F(LevelWindows, AVideoBuysMovesOnceAndDecliningLosesTheLevel) {
  StartWithStreak(1);
  Play({.rows = kOneElf});
  RunOutOfMoves();
  EXPECT_TRUE(Sees("mHintText"));
  // A video broken off gives no moves and is not counted. The button stays, so it can be pressed
  // again, and the day's count below comes to 1 and not 2.
  Do("videos skip");
  Press("FreeVideoButton");
  EXPECT_EQ(Level().MoveNum, 0);
  Do("videos watch");
  Press("FreeVideoButton");
  EXPECT_EQ(Level().MoveNum, 7);
  EXPECT_EQ(Record(UserDataKey::Group, UserDataKey::BuyMoveVideoCount + Util::GetNowTime_Day()), 1);

  RunOutOfMoves();
  // An attempt gets one video. It does not raise the price either, which is still the first one,
  // 600.
  EXPECT_FALSE(Sees("FreeVideoButton"));
  EXPECT_EQ(TextOf("GoldText2"), "600");
  Press("CloseButton2");
  Do("wait 1.5");
  EXPECT_FALSE(Sees("LosePanel/textwenzi")) << "no prompt before a tap works";
  TapScreen();
  EXPECT_THAT(Windows(), IsEmpty()) << "the panel takes no tap yet";
  Do("wait 1");
  EXPECT_TRUE(Sees("LosePanel/textwenzi"));
  TapScreen();
  Do("wait 0.5");
  // A tap on the lose panel leads to the start window of the same level, and closing that leads to
  // the map.
  EXPECT_EQ(TextOf("LevelNumberText"), "Level 200");
  Press("CloseButton");
  Do("wait 3");
  EXPECT_EQ(Scene(), "LevelScene");
  // The life went on entering the level, so losing takes no further one.
  EXPECT_EQ(User().GetUserLoveCount(), 4);
  EXPECT_EQ(Record(LevelDataKey::Group, LevelDataKey::LevelStar(200)), 0);
  EXPECT_EQ(Record(LevelDataKey::Group, LevelDataKey::SequenceWinCount), 0);
}

TEST_F(LevelWindows, TheStreakPreviewWaitsASecondAWinAndHandsOverToTheWinPanel) {
  StartWithStreak(2);
  Play({.rows = kOneElf});
  Do("open ContinousWinWindow");
  const ContinuousItemArranger& bar = GameObject::FindComponent<ContinuousItemArranger>();
  Do("wait 1");
  // The bar needs a second for each win. After the first it stands near 0.5, with some leeway for
  // the frame it is read in; after the second it must rest exactly on the mark for two wins.
  EXPECT_NEAR(bar.mProgress->fillAmount, 0.5f, 0.02f);
  // This tap comes while the bar is still filling and must not close the window; the one after the
  // bar is full does.
  TapScreen();
  Do("wait 1.1");
  EXPECT_EQ(bar.mProgress->fillAmount, bar.mProgressAmount[2]);
  ASSERT_TRUE(IsOpen("ContinousWinWindow"));
  TapScreen();
  Do("wait 2");
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_TRUE(Sees("shengliwenzi"));

  ContinuousItemArranger::gSequenceCount = 9;  // more than the bar has steps for
  Do("open ContinuousPanelWindow");
  Press("ConfirmButton");
  EXPECT_THAT(Windows(), IsEmpty());
}

}  // namespace
}  // namespace fp

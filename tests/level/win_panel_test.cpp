/*
 * Wins levels in the running game and checks what the win panel shows, pays and leads to. Win
 * plays a one-elf level and waits for the panel's IsWin, which stays true until a tap leaves the
 * panel; TapOn makes that tap and waits for the next level's window. The FirstWinGold tests also
 * run the game apart from the test and share only the saved records with it, so they read the gold
 * back from there.
 */
#include <fmt/core.h>

#include "engine/system/files.h"
#include "framework/player/record_keys.h"
#include "level/around_level.h"
#include "level/panels/win_panel_ui.h"

namespace fp {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WinPanel : public AroundLevel {
 protected:
  static WinPanelUI& Panel() { return Level().WinPanel->Get<WinPanelUI>(); }

  // Each move that is left over scores a thousand more than the one before.
  void Win(int movesLeft, int level = 30) {
    // The winning shot takes a move itself, hence the extra one: Win(5) writes a level of 6 moves,
    // and Win(0) leaves none over.
    Play({.rows = kOneElf, .moves = movesLeft + 1, .target = 1, .number = level});
    Fire("A", {1, 0});
    ASSERT_TRUE(RunUntil([] { return Panel().IsWin; }));
    Do("wait 0.5");
  }

  void TapOn() {
    TapScreen();
    ASSERT_TRUE(RunUntil([&] { return IsOpen("PlayWindow"); }));
    Do("wait 0.5");
  }
};

TEST_F(WinPanel, OnlyTheFirstWinPaysAndEachLeadsToTheNextLevel) {
  StartAs(29);
  Win(5);
  EXPECT_TRUE(Sees("Start3"));
  // The gold is still unpaid while the panel offers it; the 30 arrive as the panel is left.
  EXPECT_EQ(User().GetUserGold(), 0);
  TapOn();
  EXPECT_EQ(TextOf("GoldObj/GoldNum"), "30");
  EXPECT_EQ(TextOf("LevelNumberText"), "Level 31");

  // A second win of level 30, with fewer moves left, shows no third star and offers no gold or
  // video. The records must keep the 3 stars, the 30 gold and the single chest count of the first.
  Win(1);
  EXPECT_FALSE(Sees("Start3"));
  EXPECT_FALSE(Sees("GoldIcon"));
  EXPECT_FALSE(Sees("FreeVideo"));
  TapOn();
  EXPECT_EQ(User().GetUserGold(), 30);
  EXPECT_EQ(User().GetPassLevel(), 30);
  EXPECT_EQ(User().GetUserLoveCount(), 5);
  EXPECT_EQ(Record(LevelDataKey::Group, LevelDataKey::LevelStar(30)), 3);
  EXPECT_EQ(Record(UserDataKey::Group, UserDataKey::ChestCount), 1);
}

// Other runs of the game on the test's data folder, each up to the offer of a first win's gold.
class FirstWinGold : public WinPanel {
 protected:
  void SetUp() override {
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstInGame, 1);
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LoveCount, 5);
    RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::iNowPassLevelID, 29);
    // The separate runs enter these levels by command alone, so the levels are written ahead.
    // Passing up to 29 makes each of them a first win.
    for (const int level : {30, 31, 32, 33, 34, 35}) {
      WriteLevel({.rows = kOneElf, .moves = 6, .target = 1, .number = level});
    }
  }

  static Strings ToTheOffer(int level, const Strings& then) {
    Strings commands{"wait 3", fmt::format("level {}", level), "bot", "wait 6"};
    commands.insert(commands.end(), then.begin(), then.end());
    return commands;
  }

  static int StoredGold() {
    // Another run may have written the records since they were last read, so the cached ones are
    // dropped first.
    RecordManager::CleanCache();
    return User().GetUserGold();
  }
};

// The variable gold is the running total, raised inside the checks, which evaluate their arguments
// once. It goes 30, 90, 120, then 180 after the kill and restart, 210 and 240.
TEST_F(FirstWinGold, IsPaidOnceHoweverThePanelIsLeft) {
  int gold = 0;
  DriveApart(ToTheOffer(30, {}), {"--fake"});
  EXPECT_EQ(StoredGold(), gold += 30) << "a quit while it is offered";
  // The video is set to be skipped, so its result comes only from the message sent as the run's
  // last command.
  DriveApart(ToTheOffer(31, {"videos skip", "tap FreeVideo", "wait 0.5",
                             "send AndroidManager VideoAdCallBack WinFreeVideo"}),
             {"--fake"});
  EXPECT_EQ(StoredGold(), gold += 60) << "a quit as the video's result comes";
  DriveApart(ToTheOffer(32, {"down 360 300", "up 360 300", "wait 0.9"}), {"--fake"});
  EXPECT_EQ(StoredGold(), gold += 30) << "a quit as the coins fly";

  // At the kill the level is already marked as won but its 60 are not yet paid. The next start has
  // to pay them, though no panel will offer them again.
  KillAfter(ToTheOffer(33, {"tap FreeVideo", "wait 1"}), {"--fake"});
  EXPECT_EQ(StoredGold(), gold);
  EXPECT_TRUE(User().GetWinByLevel(33));
  DriveApart({"wait 3"}, {"--fake"});
  EXPECT_EQ(StoredGold(), gold += 60) << "a kill after a video";

  Start({"--fake"});
  Do("wait 3");
  Win(5, 34);
  TapScreen();
  Do("wait 0.9");
  Do("level 200");
  Do("wait 2");
  EXPECT_EQ(User().GetUserGold(), gold += 30) << "a change of scene as the coins fly";
  // Both levels were first won in other runs, one quit and one killed, and neither may pay again.
  for (const int level : {30, 33}) {
    Win(5, level);
    EXPECT_EQ(Panel().GoldNumText->text, "0") << level;
    TapOn();
  }
  EXPECT_EQ(User().GetUserGold(), gold);

  Win(5, 35);
  Do("back");
  Quit();
  EXPECT_EQ(StoredGold(), gold += 30) << "the back key";
}

TEST_F(FirstWinGold, ACrashBeforeTheLevelWasMarkedPaysAndMarksItAtTheNextStart) {
  // The records hold 60 owed for level 30 while the progress still stands at 29. The start must
  // pay the debt and also mark the level, or the win below would offer gold again.
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstWinGoldOwed, 60);
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstWinGoldLevel, 30);
  Start({"--fake"});
  Do("wait 3");
  EXPECT_EQ(User().GetUserGold(), 60);
  Win(5, 30);
  EXPECT_EQ(Panel().GoldNumText->text, "0");
}

TEST_F(WinPanel, AWinWithoutStarsStillPays) {
  StartAs(29);
  Win(0);
  ASSERT_EQ(Level().gameStar, 0);
  TapOn();
  EXPECT_EQ(User().GetUserGold(), 30);
}

TEST_F(WinPanel, AVideoDoublesTheGoldOnce) {
  StartAs(29);
  Win(5);
  Do("videos skip");
  Press("FreeVideo");
  EXPECT_EQ(TextOf("GoldNumText"), "30");
  // The skipped video left the button in place, so it can be pressed again. The callback sent
  // after the watched video must not double the gold a second time, to 120.
  Do("videos watch");
  Press("FreeVideo");
  Do("send AndroidManager VideoAdCallBack WinFreeVideo");
  Do("wait 0.1");
  EXPECT_EQ(TextOf("GoldNumText"), "60");
  TapOn();
  EXPECT_EQ(User().GetUserGold(), 60);
}

TEST_F(WinPanel, AWindowKeepsItsTapsButTheEdgeOfTheScreenDoesNot) {
  StartAs(29);
  Win(5);
  Do("open PauseUIWindow");
  // The pause window lies over the panel and takes this tap, so IsWin holds. Once it is closed,
  // even a touch 5 from the edge leaves the panel.
  TapScreen();
  Press("CloseButton");
  EXPECT_TRUE(Panel().IsWin);
  Do("down 5 600");
  Do("up 5 600");
  EXPECT_FALSE(Panel().IsWin);
}

TEST_F(WinPanel, ThePiggyBankGetsTwoHundredForEachNewStar) {
  StartAs(29);
  const struct {
    int before, now, gold;
  } cases[] = {{0, 1, 200}, {0, 3, 600}, {1, 2, 200}, {1, 3, 400}, {2, 3, 200},
               {3, 2, 0},   {0, 0, 0},   {1, 1, 0},   {2, 2, 0},   {3, 3, 0}};
  // Only stars above the earlier count pay: from 1 to 3 gives 2 × 200 = 400, from 3 to 2 gives
  // nothing. The bank is cleared after Win, which may have paid into it.
  for (const auto& [before, now, gold] : cases) {
    Win(5);
    User().ClearJinZhuGold();
    Level().BeforeStar = before;
    Level().gameStar = now;
    // IsWin is still true from the win itself; left so, the wait below would end before the piggy
    // bank was paid.
    Panel().IsWin = false;
    Panel().PlayJinzuSkeleton();
    EXPECT_TRUE(RunUntil([] { return Panel().IsWin; }));
    EXPECT_EQ(User().GetJinZhuGold(), gold) << before << " stars before, " << now << " now";
  }
}

TEST_F(WinPanel, ItsEntriesShowTheChestAndOpenTheirWindows) {
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ChestGrade, 1);
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ChestCount, 8);
  StartAs(29);
  Win(5);
  Panel().BaoixngBG->SetActive(true);
  Panel().InitBaoXiang();
  // The win added one to the 8 saved above.
  EXPECT_EQ(TextOf("SliderText"), "9/10");
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ChestCount, 10);
  Panel().InitBaoXiang();
  EXPECT_EQ(TextOf("OpenText"), "Open");

  Panel().GoToWithDraw->SetActive(true);
  // This first answer is dropped; the one asked for after the press must name the cash page, and
  // no window of the game may open.
  Do("calls");
  Press("GoToWithDraw");
  EXPECT_THAT(Do("calls")["host"].dump(), ::testing::HasSubstr("bonus_cash"));
  EXPECT_THAT(Windows(), IsEmpty());
  Press("BaoixngBG");
  Panel().ShowAdChest(0.5f);
  Do("wait 1");
  EXPECT_THAT(Windows(), ElementsAre("ChestUIWindow", "AdChestWindow"));
}

}  // namespace
}  // namespace fp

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
  void Win(int movesLeft) {
    Play({.rows = kOneElf, .moves = movesLeft + 1, .target = 1, .number = 30});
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
  EXPECT_EQ(User().GetUserGold(), 0);
  TapOn();
  EXPECT_EQ(TextOf("GoldObj/GoldNum"), "30");
  EXPECT_EQ(TextOf("LevelNumberText"), "Level 31");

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
  } cases[] = {{0, 1, 200}, {0, 3, 600}, {1, 2, 200}, {1, 3, 400},
               {2, 3, 200}, {3, 2, 0},   {0, 0, 0}};
  for (const auto& [before, now, gold] : cases) {
    Win(5);
    User().ClearJinZhuGold();
    Level().BeforeStar = before;
    Level().gameStar = now;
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
  EXPECT_EQ(TextOf("SliderText"), "9/10");
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ChestCount, 10);
  Panel().InitBaoXiang();
  EXPECT_EQ(TextOf("OpenText"), "Open");

  Panel().GoToWithDraw->SetActive(true);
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

/*
 * Checks the lives, the gold and the entries that the top bar shows. The tests write a count of
 * lives and the time at which they are full straight into the records, then read the bar's texts
 * back. The bar repaints when the gold changes or when its loop ticks once a second, so a test
 * adds gold or waits a little over a second before it looks. A life takes 1800 seconds to refill,
 * and refilling stops at five.
 */
#include "framework/core/util.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"
#include "journeys/map_journey.h"
#include "meta/top_bar/top_ui_window.h"

namespace fp {
namespace {

class TopBar : public MapJourney {
 protected:
  static void StoreLives(int count, int fullAt) {
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LoveCount, count);
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FullLoveTime, fullAt);
  }

  // The count, and what stands beside it.
  static std::string Lives() {
    // Gives "5 Full" when the label for full lives is visible, and otherwise the count with the
    // time to the next life, as in "3 00:01".
    return TextOf("LoveText") + " " + TextOf(Sees("LoveFull") ? "LoveFull" : "LoveTime");
  }
};

TEST_F(TopBar, DerivesTheLivesFromTheTimeTheyAreFull) {
  StartOnMap();
  const struct {
    int stored, fullIn;
    const char* shown;
  } kCases[] = {{3, 1, "4 00:01"},    {3, 1801, "3 00:01"}, {1, 3600, "3 30:00"},
                {3, 9000, "3 30:00"}, {3, 0, "4 Full"},     {0, -86400, "5 Full"},
                {7, 600, "7 Full"}};
  // The time left, in refills rounded up, tells how many lives are missing: 1801 seconds are two
  // refills, so 3 lives, with 1 second to the next. The stored count is a floor: 9000 seconds
  // would mean none, yet the 3 stay and the wait shows one refill at most. More than five lives
  // are kept and count as full.
  for (const auto& [stored, fullIn, shown] : kCases) {
    StoreLives(stored, Util::GetNowTime() + fullIn);
    UserData::Instance().AddUserGold(1);
    EXPECT_EQ(Lives(), shown);
  }
}

TEST_F(TopBar, LivesRefillWhileTheGameIsClosedAndWhileItRuns) {
  const int start = static_cast<int>(kStartTime);
  StoreLives(1, start + 4 * 1800);
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstInGame, 1);
  DriveApart({"wait 3"});
  RecordManager::CleanCache();

  // The game returns after 3540 of the 7200 seconds. The 3660 left are three refills begun, so 2
  // lives, with a minute to the next, of which the start-up uses a few seconds.
  StartOnMap(0, {"--now", std::to_string(start + 2 * 1800 - 60)});
  EXPECT_THAT(Lives(), ::testing::StartsWith("2 00:5"));
  Do("wait 61 0.25");
  EXPECT_THAT(Lives(), ::testing::StartsWith("3 29:5"));
  // The refill must reach the record as well as the bar.
  EXPECT_EQ(RecordManager::GetIntRecord(UserDataKey::Group, UserDataKey::LoveCount, 0), 3);
}

TEST_F(TopBar, AClockSetBackTakesNoLivesAndWaitsNoLongerThanARefill) {
  StoreLives(3, static_cast<int>(kStartTime) + 3000);
  StartOnMap();
  EXPECT_THAT(Lives(), ::testing::StartsWith("3 19:5"));
  // Lives are now full in more than a day by this clock, which alone would mean none. The count
  // stays at 3, and the full time has to be pulled in as well, or the next 1800 seconds would
  // bring no life.
  Do("clock -86400");
  Do("wait 1.1");
  EXPECT_THAT(Lives(), ::testing::StartsWith("3 29:5"));
  Do("wait 1800 0.5");
  EXPECT_THAT(Lives(), ::testing::StartsWith("4 29:5"));
  Do("clock 86400");
  Do("wait 1.1");
  EXPECT_EQ(Lives(), "5 Full");
}

TEST_F(TopBar, UnlimitedLivesCountDownAndHandBack) {
  StoreLives(5, 0);
  StartOnMap();
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LoveInfinite,
                            Util::GetNowTime() + 90061);
  UserData::Instance().AddUserGold(1);
  // 90061 seconds are 25 hours, a minute and a second; the hours run past 24 and do not turn into
  // days.
  EXPECT_EQ(TextOf("LoveInfiniteTime"), "25:01:01");
  EXPECT_FALSE(Sees("LoveText"));

  Do("clock 90061");
  Do("wait 1.1");
  EXPECT_FALSE(Sees("LoveInfiniteTime"));
  EXPECT_EQ(Lives(), "5 Full");
}

TEST_F(TopBar, ManyRefreshesLeaveOneLoop) {
  StoreLives(3, static_cast<int>(kStartTime) + 3000);
  StartOnMap();
  for (int i = 0; i < 5; ++i) {
    UserData::Instance().AddUserGold(10);
    // The pause puts the refreshes in different frames, so that a loop left over from one of them
    // would tick in a frame of its own and be counted below.
    RunFor(0.1f);
  }
  EXPECT_EQ(TextOf("GoldObj"), "50");

  // Each tick of a loop overwrites the mark.
  int ticks = 0;
  for (int frame = 0; frame < 3 * 60; ++frame) {
    TopUIWindow::Instance->LoveFullTime = -1;
    Step();
    ticks += TopUIWindow::Instance->LoveFullTime != -1;
  }
  // 180 frames are three seconds, and one loop ticks once in each.
  EXPECT_EQ(ticks, 3);
}

TEST_F(TopBar, OpeningItAgainAddsNothing) {
  StartOnMap();
  const Ref<TopUIWindow> bar = TopUIWindow::Instance;
  // Counted before the bar is closed: a second opening that built its parts again would raise the
  // number.
  const size_t components = bar->gameObject().GetAllInChildren<Component>().size();
  UIManager::CloseUIWindow<TopUIWindow>(/*isPlayAnim=*/false);
  ASSERT_EQ(UIManager::OpenUIWindow<TopUIWindow>(), bar);
  Do("wait 1");

  EXPECT_EQ(bar->gameObject().GetAllInChildren<Component>().size(), components);
  Do("tap ScratchCard");
  int pages = 0;
  const Json calls = Do("calls")["host"];
  // A button bound twice would open the page twice for one tap.
  for (const Json& call : calls) pages += call["method"] == "gameOpenAppPage";
  EXPECT_EQ(pages, 1);
}

struct AccountCase {
  Strings options;
  Strings entries;  // beyond the two for gold and lives
  std::string withdraw;
};

class TopBarAccounts : public TopBar, public ::testing::WithParamInterface<AccountCase> {};

TEST_P(TopBarAccounts, OffersWhatTheAccountHas) {
  StartOnMap(0, GetParam().options);
  Strings entries;
  for (const char* name :
       {"TopAvatar", "SignCard", "Lottery", "Withdraw", "ScratchCard", "SlotCard"}) {
    // The entries gather in the order of the names above, so the expected lists have to keep that
    // order. The lottery is asked for too, and no account may offer it.
    if (CanTap(name)) entries.push_back(name);
  }
  EXPECT_EQ(entries, GetParam().entries);
  EXPECT_EQ(Sees("WithDrawText") ? TextOf("WithDrawText") : "", GetParam().withdraw);
  EXPECT_TRUE(CanTap("GoldAdd") && CanTap("LoveAdd"));
}

const Strings kAllEntries{"TopAvatar", "SignCard", "Withdraw", "ScratchCard", "SlotCard"};

INSTANTIATE_TEST_SUITE_P(Accounts, TopBarAccounts,
                         ::testing::Values(AccountCase{{}, kAllEntries, "Cash out $5"},
                                           AccountCase{{"--country", "in", "--size", "1080x2340"},
                                                       kAllEntries,
                                                       "Cash out ₹25"},
                                           AccountCase{{"--country", "cn", "--size", "768x1024"},
                                                       {"TopAvatar", "SignCard", "Withdraw"},
                                                       "新人提现5元"},
                                           AccountCase{{"--fake"}, {}, ""}));

}  // namespace
}  // namespace fp

// The daily cash sign-in and the withdraw activity, which both run by the calendar.
#include <fmt/core.h>

#include <cstdint>

#include "engine/system/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/player/user_data.h"
#include "journeys/cash_journey.h"
#include "platform/host/archive_controller.h"
#include "platform/host/player_prefs_manager.h"
#include "platform/pages/daily/daily_page_controller.h"
#include "platform/pages/daily/daily_system.h"
#include "platform/pages/withdraw/day_element.h"
#include "platform/pages/withdraw/task_element.h"
#include "platform/pages/withdraw/timing.h"
#include "platform/pages/withdraw/with_draw_ui_window.h"
#include "platform/pages/withdraw/withdraw_tasks.h"

namespace fp {
namespace {

using namespace testing;
using Archive = ArchiveController;
using Key = TAMBRELPLAYERPRFEFTYPE;
using TAMBREL::WithDrawType;

// The withdraw window has a Dialog/CloseButton of its own, so the path begins at the canvas to
// name the daily page's button.
constexpr char kCloseDaily[] = "DailyCanvas/Dialog/CloseButton";

// Row and Tab go through the window's Instance, so the withdraw window must have been opened
// before either is used. Both indexes count from 0: Tab(2) is the tab of the third day.
TaskElement& Row(int task) { return WithDrawUIWindow::Instance->m_TaskElementList.at(task); }
DayElement& Tab(int day) { return WithDrawUIWindow::Instance->m_DayElementList.at(day); }

// Takes the count from the table cell of that day and task, so the week's test follows the table
// and not numbers of its own.
int Target(int day, int task) {
  return withdraw::NumberIn(withdraw::Cell(day, WithDrawType::Task1, task));
}

// What playing up to the day's targets leaves behind.
void DoTasksOf(int day) {
  // Adds to the stored total, since wins and opened boxes run on from day to day and each day's
  // tab counts only what the earlier days leave over.
  const auto add = [](const char* key, int count) {
    PlayerPrefsManager::SetData(key, PlayerPrefsManager::GetData(key) + count);
  };
  add(Key::TOTALPASSLEVELCOUNT, Target(day, withdraw::kWinLevels));
  add(Key::TOTALOPENBOXCOUNT, Target(day, withdraw::kOpenBoxes));
  // Bubbles shot and the level reached are set outright: these two are held against the day's own
  // target, not against a sum over the days.
  PlayerPrefsManager::SetData(Key::TOTALSHOOTBUBBLECOUNT, Target(day, withdraw::kShoot));
  UserData::Instance().SetPassLevel(Target(day, withdraw::kReachLevel));
}

// Each day claims the daily cash first, then looks at the withdraw tasks while undone, meets their
// targets and claims the four one by one. The seven days make 28 claims, which together must bring
// the progress to exactly 100.
TEST_P(CashByCountry, AWeekOfDailyCashAndWithdrawTasks) {
  constexpr int kAmounts[] = {50, 100, 200, 400, 600, 800, 1000};
  StartOnMap(Country());
  int paid = 0;
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    if (day > 0) ReopenMapAfter(kDay);
    const int amount = kAmounts[day] * Factor();
    // The seventh card is not read by this path; its amount is still checked by the reward below.
    if (day < 6) {
      EXPECT_EQ(CashIn(fmt::format("Day{}/cashNum", day + 1)), amount);
    }
    Press("btnNormal");
    EXPECT_EQ(TakeReward(), amount);
    // The sum grows inside the check, which evaluates its arguments once. With a factor of 1 it
    // runs 50, 150, 350 and ends at 3150.
    EXPECT_EQ(Ledger(), paid += amount);
    EXPECT_EQ(CashIn("CashText"), paid);
    // The remainder wraps the last day round to the first: on day index 6, (6 + 1) % 7 is 0, so
    // tomorrow promises 50 times the factor again.
    EXPECT_EQ(CashIn("cashTomorrow"), kAmounts[(day + 1) % 7] * Factor());
    Press(kCloseDaily);

    Press("Withdraw");
    // Pressed while progress is below 100, this must not reach the platform; the check after the
    // loop that no page was opened covers all seven presses.
    Press("WithDrawUIWindow/Dialog/Showcase/WithDrawButton");
    for (int task = 0; task < 4; ++task) EXPECT_EQ(Row(task)._status, ButtonStatus::GoTo);
    Press("WithDrawUIWindow/Dialog/CloseButton");
    DoTasksOf(day);
    for (int task = 0; task < 4; ++task) {
      Press("Withdraw");
      // The mark must stay on today's tab until the last of the four tasks is claimed, so it is
      // looked at before each claim.
      EXPECT_TRUE(Tab(day).Point->IsActive());
      Tap(Row(task).GotoButton->gameObject());
      Do("wait 0.5");
      EXPECT_THAT(Windows(), ElementsAre("TopUIWindow", "WithDrawRewardWindow"));
      // The text tells how much is still missing, so the progress is read after the tap that
      // claimed the task.
      EXPECT_THAT(TextOf("Miaoshu"), HasSubstr(fmt::format("{}", 100 - withdraw::TotalProgress())));
      Press("GetButton");
    }
  }
  EXPECT_THAT(HostCalls("gameOpenAppPage"), IsEmpty());

  Press("Withdraw");
  EXPECT_EQ(TextOf("ProgressRateTxt"), "100/ 100");
  EXPECT_TRUE(CanTap("DayElement") && !Tab(6).Point->IsActive());
  // A task already claimed gives nothing more: the progress stays at 100.
  Tap(Row(0).GotoButton->gameObject());
  EXPECT_EQ(withdraw::TotalProgress(), 100);
  Press("WithDrawUIWindow/Dialog/Showcase/WithDrawButton");
  EXPECT_THAT(HostCalls("gameOpenAppPage"), ElementsAre("bonus_cash"));
  Press("WithDrawUIWindow/Dialog/CloseButton");
  // Only six day steps have passed, so the seven-day clock has not run out; the countdown is gone
  // all the same.
  EXPECT_FALSE(Sees("TimingObj"));

  ReopenMapAfter(kDay);
  Press("btnNormal");
  EXPECT_EQ(TakeReward(), kAmounts[0] * Factor());
}

TEST_F(CashJourney, TheDailyCheckFollowsTheCalendar) {
  StartPastDailyPage();
  EXPECT_EQ(Archive::GetLastLoginDate(), "2025-06-16");
  // A new date adds the days since the last login to the login day: 12 June is four days back, so
  // 3 becomes 7. Past 7 or below 0 the round restarts at day 1 with no claims: 5 + 3 is 8, and 3 -
  // 4 is -1. A last login three days ahead gives 0 and keeps the claims. A date that cannot be
  // read, or does not exist, counts as one day.
  const struct {
    const char* last;
    int dayBefore, day, claimed;
  } kCases[] = {
      {"2025-06-16", 3, 3, 2}, {"2025-06-15", 3, 4, 2}, {"2025-06-12", 3, 7, 2},
      {"2025-06-13", 5, 1, 0}, {"2025-05-31", 3, 1, 0}, {"2025-06-19", 3, 0, 2},
      {"2025-06-20", 3, 1, 0}, {"16.6.2025", 3, 4, 2},  {"2025-02-31", 3, 4, 2},
  };
  for (const auto& [last, dayBefore, day, claimed] : kCases) {
    SCOPED_TRACE(last);
    Archive::SetLastLoginData(last);
    Archive::SetLoginTimes(dayBefore);
    Archive::SetDailyRewardGetTimes(2);
    Archive::SetPigTimes(4);
    // The page is hidden first, so that finding it open afterwards can only be the work of the
    // check.
    DailyPageController::instance->Hide();
    DailySystem::DailyCheck();
    EXPECT_EQ(Archive::GetLoginTimes(), day);
    EXPECT_EQ(Archive::GetDailyRewardGetTimes(), claimed);
    // Making one side a std::string compares the characters; two plain literals would compare
    // addresses.
    const bool newDate = last != std::string("2025-06-16");
    EXPECT_EQ(IsOpen("DailyCanvas"), newDate);
    EXPECT_EQ(Archive::GetPigTimes(), newDate ? 0 : 4);
  }

  DailySystem::AutoAddDay();
  // The last case left the login day at 4. The call above and ten minutes of game time, in steps
  // of one second, take it to 6.
  Do("wait 601 1");
  EXPECT_EQ(Archive::GetLoginTimes(), 6);
}

TEST_F(CashJourney, CatchingUpTakesAVideoForEveryDayButTheLast) {
  StartPastDailyPage();
  EXPECT_TRUE(Sees("SignCard/RedPoint"));
  // Nothing was claimed on the first day, so two rewards are now due: the first costs a video, the
  // second, being today's, does not.
  ReopenMapAfter(kDay);
  Press("Day3");
  EXPECT_EQ(TextOf("messageTransform"), "Come back on day 3 for this reward");
  Do("videos skip");
  Press("btnNormal");
  EXPECT_EQ(Ledger(), 0);

  Do("videos watch");
  Do("tap btnNormal");
  // Stops as soon as the claim is counted, while its payment is still open. The second click falls
  // in that gap and must not pay again, so the ledger stays at 50.
  ASSERT_TRUE(RunUntil([] { return Archive::GetDailyRewardGetTimes() == 1; }, 1));
  // A second tap, before the platform has answered the first.
  DailyPageController::instance->OnNormalClick();
  Do("wait 0.5");
  EXPECT_EQ(TakeReward(), 50);
  EXPECT_EQ(Ledger(), 50);

  // With videos skipped a claim that needed one would fail, so the 100 shows that today's reward
  // needs none.
  Do("videos skip");
  Press("btnNormal");
  EXPECT_EQ(TakeReward(), 100);
  Press(kCloseDaily);
  EXPECT_FALSE(Sees("SignCard/RedPoint"));
}

TEST_F(CashJourney, ADailyClaimThatFailsCanBeMadeAgain) {
  StartOnMap();
  SetPlatformUp(false);
  Press("btnNormal");
  // A claim made while the platform is down shows no reward and must not use up the day: the same
  // 50 is paid later, and once.
  EXPECT_FALSE(IsOpen("CommonRewardCanvas") || Sees("gotSymbol"));
  SetPlatformUp(true);
  Press(kCloseDaily);
  Press("SignCard");
  Press("btnNormal");
  EXPECT_EQ(TakeReward(), 50);
  EXPECT_EQ(Ledger(), 50);
}

TEST_F(CashJourney, TheWithdrawClockStaysWithinItsWeek) {
  StartPastDailyPage();
  const auto moveTo = [this](int elapsed) {
    const int start = PlayerPrefsManager::GetData(Key::FIRSTLOGINTIME);
    // The clock command moves by a difference, so the distance from the present time is worked out
    // afresh and no case depends on the one before. The step gives the countdown a frame to
    // follow.
    Do(fmt::format("clock {}", start + elapsed - Clock::Now()));
    Step();
  };
  // The week is 168 hours. One day and one second in, 143h59m59s are left and the day index is 1.
  // A clock set before the first launch counts as the very start, however far back it is.
  const struct {
    int elapsed, day;
    const char* clock;
  } kCases[] = {{0, 0, "168h00m00s"},         {1, 0, "167h59m59s"},
                {-3 * kDay, 0, "168h00m00s"}, {-1'750'000'000, 0, "168h00m00s"},  // back to 1970
                {kDay + 1, 1, "143h59m59s"},  {7 * kDay - 1, 6, "0h00m01s"}};
  for (const auto& [elapsed, day, clock] : kCases) {
    moveTo(elapsed);
    EXPECT_EQ(TAMBREL::Timing::Instance->GetCurrentDayIndex(), day) << elapsed;
    EXPECT_EQ(TextOf("TimingObj"), clock);
  }
  // The end is exclusive: one second earlier the clock still reads 0h00m01s, at seven full days it
  // is gone.
  moveTo(7 * kDay);
  EXPECT_FALSE(Sees("TimingObj"));
}

// A first launch that no clock can show is damage, and reads as one that is not a number does: as
// long ago, so that the week is over.
TEST_F(CashJourney, AFirstLaunchBeyondAnyClockReadsAsDamaged) {
  PlayerPrefsManager::SetData(Key::FIRSTLOGINTIME, INT64_MIN);
  ExpectError(std::string("The preference ") + Key::FIRSTLOGINTIME + " holds");
  StartPastDailyPage();
  EXPECT_FALSE(Sees("TimingObj"));
}

TEST_F(CashJourney, TheTabStripShowsTodaysTab) {
  StartPastDailyPage();
  const struct {
    int day;
    const char *shown, *hidden;
  } kCases[] = {{0, "Day 1", "Day 7"}, {6, "Day 7", "Day 1"}};
  // The clock moves are relative, but the first one is 0, so the second still lands six days after
  // the start.
  for (const auto& [day, shown, hidden] : kCases) {
    Do(fmt::format("clock {}", day * kDay));
    Press("Withdraw");
    EXPECT_THAT(Texts(), AllOf(Contains(shown), Not(Contains(hidden)))) << day;
    Press("WithDrawUIWindow/Dialog/CloseButton");
  }
}

TEST_F(CashJourney, ATabChosenBeforeTheGameWasKilledIsForgotten) {
  // Puts the first launch two days back, which makes today's index 2; the stored choice of tab 0
  // must give way to it.
  PlayerPrefsManager::SetData(Key::FIRSTLOGINTIME, static_cast<int>(kStartTime) - 2 * kDay);
  PlayerPrefsManager::SetData(Key::SELECTDAYINDEX, 0);
  StartPastDailyPage();
  Press("Withdraw");
  EXPECT_EQ(Row(0).CloneCurrentday, 2);
  EXPECT_GT(Tab(2).gameObject().Scale().x, Tab(0).gameObject().Scale().x);
}

// A count below zero was never stored by the game, and counts as none done.
TEST_F(CashJourney, ATasksCountBelowZeroIsNoneDone) {
  StartPastDailyPage();
  Do(fmt::format("clock {}", 2 * kDay));
  // INT_MIN is the hardest case, as taking the earlier days' targets from it would overflow an
  // int.
  for (const int damaged : {-1, INT_MIN}) {
    for (const char* counter : {Key::TOTALPASSLEVELCOUNT, Key::TOTALSHOOTBUBBLECOUNT}) {
      ExpectError(std::string("The preference ") + counter + " holds " + std::to_string(damaged));
      PlayerPrefsManager::SetData(counter, damaged);
    }
    Press("Withdraw");
    EXPECT_EQ(Row(withdraw::kWinLevels).TaskText->text, "Win 8 levels (0/8)") << damaged;
    EXPECT_EQ(Row(withdraw::kShoot).TaskText->text, "Shoot 300 bubbles (0/300)") << damaged;
    Press("WithDrawUIWindow/Dialog/CloseButton");
  }
  // The counter still holds INT_MIN here, so a total of 1 shows that the win was counted from
  // zero.
  WinLevel(200);
  EXPECT_EQ(PlayerPrefsManager::GetData(Key::TOTALPASSLEVELCOUNT), 1);
  EXPECT_GT(PlayerPrefsManager::GetData(Key::TOTALSHOOTBUBBLECOUNT), 0);
}

TEST_F(CashJourney, WithdrawTabsShareOutTheWinsAndLeadToTheMap) {
  StartPastDailyPage();
  Do(fmt::format("clock {}", 2 * kDay));
  PlayerPrefsManager::SetData(Key::TOTALPASSLEVELCOUNT, 10);
  Press("Withdraw");
  // Earlier days are served first: of 10 wins the first two days take 3 and 5, which leaves 2 for
  // the third.
  EXPECT_EQ(Row(0).TaskText->text, "Win 8 levels (2/8)");
  Tap(Tab(3).gameObject());
  Do("wait 0.3");
  EXPECT_EQ(TextOf("messageTransform"), "It's locked.");
  Tap(Tab(1).gameObject());
  EXPECT_EQ(Row(0).TaskText->text, "Win 5 levels (5/5)");
  EXPECT_TRUE(Tab(1).Point->IsActive() && !Tab(2).Point->IsActive());
  EXPECT_GT(Tab(1).gameObject().Scale().x, Tab(2).gameObject().Scale().x);

  const Ref<GameObject> finger = GameObject::Find("finger");
  // The box task is not done, so its button leads to the map, with the finger on the level to
  // play.
  Tap(Row(withdraw::kOpenBoxes).GotoButton->gameObject());
  EXPECT_FALSE(IsOpen("WithDrawUIWindow"));
  EXPECT_LT(Length(finger->Position() - GameObject::Find("Level3")->Position()), 0.01f);
  Press("Withdraw");
  // Opening the window again returns to today's tab, although tab 1 was the last one chosen.
  EXPECT_EQ(Row(0).CloneCurrentday, 2);
}

}  // namespace
}  // namespace fp

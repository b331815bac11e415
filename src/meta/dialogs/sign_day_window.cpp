/*
 * Shows the seven sign-in cells and a button that either claims today's gift or counts down to
 * midnight. The stored record decides everything: cells, ring and button are refilled from sign_in
 * after a change of day. A claim is stored first, then paid and stamped, and the button is set up
 * again, which starts the countdown.
 */
#include "meta/dialogs/sign_day_window.h"

#include <ctime>

#include "framework/core/util.h"
#include "framework/ui/ui_manager.h"
#include "level/level_texts.h"
#include "meta/dialogs/day_obj_init.h"
#include "meta/dialogs/sign_in_record.h"
#include "meta/window_tools.h"

namespace fp {
namespace {

constexpr int kDaysInFirstRow = 4;
constexpr float kHighlightDelay = 0.2f;

// By the calendar, since a day on which the clocks change does not last 24 hours.
int SecondsToMidnight() {
  const std::time_t now = Util::GetNowTime();
  std::tm midnight;
  localtime_r(&now, &midnight);
  // Hour 24 is midnight at the end of today; mktime carries it into the next day, month or year.
  // At 22:30:00 on an ordinary day the result is 5400 seconds.
  midnight.tm_hour = 24;
  midnight.tm_min = midnight.tm_sec = 0;
  // Lets mktime work out whether summer time holds at midnight, which can differ from now.
  midnight.tm_isdst = -1;
  return static_cast<int>(std::mktime(&midnight) - now);
}

}  // namespace

void SignDayWindow::OnOpen() {
  AddOnClickListener("SignButton", &SignDayWindow::Claim);
  AddOnClickListener("CloseButton", &SignDayWindow::CloseButton);
  SigninTitleText->text = WindowText("SigninUItitle");
  SignText->text = WindowText("SigninUIremark");
  FillCells();
  InitSignBtn();
}

void SignDayWindow::FillCells() {
  for (int day = 0; day < sign_in::kDays; ++day) {
    // Cells are cloned on the first call; later calls find all seven and just refresh them.
    if (day == std::ssize(SignList)) {
      GameObject& original = day < kDaysInFirstRow ? DayFourObj : DayThreeObj;
      SignList.push_back(Clone(original, original.Parent()));
      SignList.back()->name = "Day" + std::to_string(day + 1);
    }
    SignList[day]->Get<DayObjInit>()->InitSignDay(day);
  }
}

void SignDayWindow::InitSignBtn() {
  const bool claimed = sign_in::IsTodayClaimed();
  SetUsable(SignButton, !claimed, SignSprite, SignSpriteHui);
  SignBtnText->text = WindowText("SigninButton");
  if (claimed) StartRoutine(CountDown());
  StartRoutine(HighlightSoon());
}

Ref<DayObjInit> SignDayWindow::NextCell() const {
  const std::optional<int> day = sign_in::NextDay();
  return day ? SignList.at(*day)->Get<DayObjInit>() : nullptr;
}

Routine SignDayWindow::HighlightSoon() {
  // The cell is looked up after the wait, so a claim made meanwhile moves the ring to the right
  // day.
  co_await Seconds(kHighlightDelay);
  if (const Ref<DayObjInit> cell = NextCell()) cell->ShowHuanObj();
}

Routine SignDayWindow::CountDown() {
  while (sign_in::IsTodayClaimed()) {
    SignBtnText->text = Util::CountdownText(SecondsToMidnight(), Util::Countdown::Hours);
    co_await Seconds(1);
  }
  // The new day may begin a new cycle, without stamps.
  FillCells();
  InitSignBtn();
}

void SignDayWindow::Claim() {
  // The button can be out of date: the clock may have been set back to a day that is claimed.
  if (!sign_in::IsTodayClaimed()) {
    // The day may have changed since the cells were filled, and a finished cycle must lose its
    // stamps before day 0 is claimed.
    FillCells();
    // Has a value here: while today is unclaimed, a full cycle of 7 counts as 0 stamps.
    const int day = *sign_in::NextDay();
    DayObjInit& cell = SignList.at(day)->Get<DayObjInit>();
    cell.Reward(sign_in::ClaimToday(day, cell.Gift()));
    cell.CheckIsSign();
    // After the seventh day there is no next cell, and no ring is shown.
    if (const Ref<DayObjInit> next = NextCell()) next->ShowHuanObj();
  }
  InitSignBtn();
}

void SignDayWindow::CloseButton() {
  if (const Ref<DayObjInit> cell = NextCell()) cell->HuanObj->SetActive(false);
  UIManager::CloseUIWindow(*this);
}

}  // namespace fp

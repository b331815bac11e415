// The top bar's lives: their count, their countdowns and the refill.
#include "engine/ui/text.h"
#include "framework/core/util.h"
#include "framework/player/user_data.h"
#include "meta/top_bar/top_ui_window.h"

namespace fp {
namespace {

bool LivesAreUnlimited() { return UserData::Instance().getLoveInfinite() > 0; }

std::string& TextOf(const GameObject& view, std::string_view child) {
  return view.FindChild(child)->Get<Text>()->text;
}

}  // namespace

void TopUIWindow::InitLoveTime() {
  // The old loop is stopped before another starts, so that repeated gold or lives events do not
  // pile up loops that redraw the same texts.
  StopRoutine(livesLoop_);
  const bool unlimited = LivesAreUnlimited();
  ShowUnlimited(unlimited);
  if (!unlimited) {
    CalcTime();
    LoadTime();
  }
  livesLoop_ = StartRoutine(unlimited ? UpdateLoveInfinite() : UpdateViewLove());
}

void TopUIWindow::ShowUnlimited(bool unlimited) {
  LoveInfiniteObj->SetActive(unlimited);
  LoveObj->SetActive(!unlimited);
}

void TopUIWindow::CalcTime() {
  // RefillLives adds the lives that are due and returns the seconds to the next one. No value
  // becomes 0, which LoadTime shows as full. LoadLove follows the refill so that the label has the
  // new count.
  LoveFullTime = UserData::Instance().RefillLives().value_or(0);
  LoadLove();
}

void TopUIWindow::LoadLove() {
  TextOf(*LoveObj, "LoveText") = std::to_string(UserData::Instance().GetUserLoveCount());
}

void TopUIWindow::LoadTime() {
  const bool full = LoveFullTime <= 0;
  LoveObj->FindChild("LoveFull")->SetActive(full);
  LoveObj->FindChild("LoveTime")->SetActive(!full);
  if (!full) TextOf(*LoveObj, "LoveTime") = Util::CountdownText(LoveFullTime);
}

void TopUIWindow::LoadLoveInfiniteTime() {
  TextOf(*LoveInfiniteObj, "LoveInfiniteTime") =
      Util::CountdownText(UserData::Instance().getLoveInfinite(), Util::Countdown::Hours);
}

// Each loop ends by starting over with InitLoveTime, which picks the other one.

Routine TopUIWindow::UpdateViewLove() {
  while (!LivesAreUnlimited()) {
    // The wait comes first here because InitLoveTime has just drawn the count and time. The
    // unlimited loop draws first, since nothing has written its countdown yet.
    co_await Seconds(1);
    CalcTime();
    LoadTime();
  }
  InitLoveTime();
}

Routine TopUIWindow::UpdateLoveInfinite() {
  while (LivesAreUnlimited()) {
    LoadLoveInfiniteTime();
    co_await Seconds(1);
  }
  InitLoveTime();
}

}  // namespace fp

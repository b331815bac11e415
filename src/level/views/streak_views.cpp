// The win streak's two windows, and its warning in other windows.
#include "framework/views/window_views.h"
#include "level/level_texts.h"
#include "level/streak/streak_warning.h"
#include "level/views/level_windows.h"
#include "level/windows/streak_windows.h"

namespace fp {
namespace {

constexpr float kBarWidth = 400;
constexpr const char* kGiftIcons[] = {"Charge/2", "Icon/aim_line", "Icon/third_slot"};
// A further icon adds a step to the bar, a gift and a badge; the fixed gaps between gifts
// elsewhere do not adapt to it.
constexpr int kSteps = std::size(kGiftIcons);

// A bar with a gift standing over each of its steps.
void AddStreakBar(UIWindowBase& window, GameObject& parent, Vec2 position) {
  // The arranger sits on the window's own object, while what it moves and fills is drawn in the
  // group below.
  ContinuousItemArranger& bar = window.gameObject().Add<ContinuousItemArranger>();
  GameObject& group = kit::Group(parent, "Streak", position);
  bar.mProgress = kit::ProgressBar(group, "mProgress", {}, {kBarWidth + 12, 44}, kit::Gold);
  for (int step = 0; step <= kSteps; ++step) {
    // There is one stop more than there are gifts, as stop 0 is the empty bar. Three steps give
    // the amounts 0, 1/3, 2/3 and 1, at x = -200, -66.7, 66.7 and 200.
    bar.mProgressAmount.push_back(1.f * step / kSteps);
    bar.mProgressIndicatorPos.push_back((bar.mProgressAmount.back() - 0.5f) * kBarWidth);
  }
  const std::vector<Ref<GameObject>> gifts = AddStreakGifts(group, 88);
  for (int step = 1; step <= kSteps; ++step) {
    const float x = bar.mProgressIndicatorPos[step];
    // Gifts count from 0 and stops from 1, so the first gift stands at x = -66.7, over the badge
    // that reads 1.
    gifts[step - 1]->SetLocalPosition({x, 96});
    kit::Badge(group, "Step", kit::Violet, {x, 2}, 44).Label("Wins", std::to_string(step));
  }
  bar.mFxRect = kit::Pulse(kit::Glow(group, {}, 170).gameObject(), 0.15f);
  bar.mIndicator = kit::Icon(group, "mIndicator", "Kit/star", {0, 4}, 76).gameObject();
}

// A dialog of the family, under the title of the win that it follows. The behaviour lays the gifts
// out on a row of its own, kGiftRowY from the middle; the tap hint waits under the frame.
void BuildPreview(ContinousWinWindow& window) {
  GameObject& root = kit::Window(window, UIType::Normal);
  kit::Dialog dialog(root, {600, 800});
  dialog.Title("Title", WindowText("WinUI"));
  kit::Glow(dialog, {0, 214}, 300);
  kit::Rays(dialog, {0, 214}, 420, kit::kGold.WithAlpha(0.5f));
  kit::Sparkles(dialog, {0, 214}, 130);
  kit::Bob(kit::Icon(dialog, "Trophy", "Play/trophy", {0, 214}, 172).gameObject(), {0, 6});
  window.mRewardHint0 = kit::Label(dialog, "mRewardHint0", {0, 64}, {520, 84},
                                   kit::Outlined(64, kit::kInk, kit::kGold))
                            .gameObject();
  AddStreakBar(window, dialog, {-14, -128});
  window.mRewardHint1 =
      kit::Label(dialog, "mRewardHint1", {0, -214}, {520, 48}, kit::Plain(30)).gameObject();
  window.mNextLevelItems = AddStreakGifts(dialog, 88);
  for (int i = 0; i < kSteps; ++i) {
    // Gives x = -100, 0 and 100, a row centred on the dialog only as long as there are three
    // gifts.
    window.mNextLevelItems[i]->SetLocalPosition({100 * (i - 1), ContinousWinWindow::kGiftRowY});
  }
  window.mTapHint =
      kit::Label(root, "mTapHint", {0, dialog.Bottom() - 64}, {600, 56}, kit::Outlined(36));
  kit::Pulse(window.mTapHint->gameObject());
}

// Shares the bar with the preview, but stands it higher to leave room for the hint and the button
// that calls OnConfirm.
void BuildExplanation(ContinuousPanelWindow& window) {
  kit::Dialog dialog(window, UIType::Normal, {600, 640});
  window.mTitle = dialog.Title("mTitle");
  AddStreakBar(window, dialog, {-14, 70});
  window.mHint = kit::Label(dialog, "mHint", {0, -56}, {500, 140}, kit::Plain(28));
  window.mConfirm = kit::Button(dialog, "ConfirmButton", kit::Green, {0, -206})
                        .OnClick(window, &ContinuousPanelWindow::OnConfirm)
                        .Label("mConfirm");
}

}  // namespace

// The gifts come back in the order of kGiftIcons, all at the same spot, so the caller has to
// spread them out. Callers also index the result by step, which makes that order matter.
std::vector<Ref<GameObject>> AddStreakGifts(GameObject& parent, float diameter) {
  std::vector<Ref<GameObject>> gifts;
  for (const char* icon : kGiftIcons) {
    gifts.push_back(kit::Badge(parent, "Gift", kit::Blue, {}, diameter).WithIcon(icon));
  }
  return gifts;
}

// The hint hangs 76 below the dialog's bottom edge and the gifts another 76 below the hint. The
// row takes the hint as its parent, so it goes where the hint goes.
void AddStreakWarning(StreakWarning& warning, GameObject& parent, float dialogBottom) {
  warning.mHintText =
      kit::Label(parent, "mHintText", {0, dialogBottom - 76}, {500, 44}, kit::Outlined(28))
          .gameObject();
  warning.mLoseRewardItem =
      AddStreakGifts(AddRow(warning.mHintText, "Gifts", {0, -76}, {100, 0}), 80);
}

// The parameter of each builder is what names the window class that it serves.
void RegisterStreakWindows() {
  RegisterWindow(BuildPreview);
  RegisterWindow(BuildExplanation);
}

}  // namespace fp

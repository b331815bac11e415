// The win streak's two windows, and its warning in other windows.
#include "framework/views/window_views.h"
#include "level/streak/streak_warning.h"
#include "level/views/level_windows.h"
#include "level/windows/streak_windows.h"

namespace fp {
namespace {

constexpr float kBarWidth = 400;
constexpr const char* kGiftIcons[] = {"Charge/2", "Icon/aim_line", "Icon/third_slot"};
constexpr int kSteps = std::size(kGiftIcons);

// A bar with a gift standing over each of its steps.
void AddStreakBar(UIWindowBase& window, GameObject& parent, Vec2 position) {
  ContinuousItemArranger& bar = window.gameObject().Add<ContinuousItemArranger>();
  GameObject& group = kit::Group(parent, "Streak", position);
  bar.mProgress = kit::ProgressBar(group, "mProgress", {}, {kBarWidth + 12, 44}, kit::Gold);
  for (int step = 0; step <= kSteps; ++step) {
    bar.mProgressAmount.push_back(1.f * step / kSteps);
    bar.mProgressIndicatorPos.push_back((bar.mProgressAmount.back() - 0.5f) * kBarWidth);
  }
  const std::vector<Ref<GameObject>> gifts = AddStreakGifts(group, 88);
  for (int step = 1; step <= kSteps; ++step) {
    const float x = bar.mProgressIndicatorPos[step];
    gifts[step - 1]->SetLocalPosition({x, 96});
    kit::Badge(group, "Step", kit::Violet, {x, 2}, 44).Label("Wins", std::to_string(step));
  }
  bar.mFxRect = kit::Pulse(kit::Glow(group, {}, 170).gameObject(), 0.15f);
  bar.mIndicator = kit::Icon(group, "mIndicator", "Kit/star", {0, 4}, 76).gameObject();
}

void BuildPreview(ContinousWinWindow& window) {
  GameObject& root = kit::Window(window, UIType::Normal);
  kit::Rays(root, {0, 260}, 760, kit::kGold.WithAlpha(0.6f));
  kit::Sparkles(root, {0, 260}, 240);
  kit::Bob(kit::Icon(root, "Trophy", "Play/trophy", {0, 280}, 260).gameObject());
  window.mRewardHint0 = kit::Label(root, "mRewardHint0", {0, 96}, {640, 100},
                                   kit::Outlined(72, kit::kInk, kit::kGold))
                            .gameObject();
  AddStreakBar(window, root, {0, -120});
  window.mRewardHint1 =
      kit::Label(root, "mRewardHint1", {0, -220}, {640, 56}, kit::Outlined(36)).gameObject();
  window.mNextLevelItems = AddStreakGifts(root, 88);
  for (int i = 0; i < kSteps; ++i) {
    window.mNextLevelItems[i]->SetLocalPosition({100 * (i - 1), ContinousWinWindow::kGiftRowY});
  }
  window.mTapHint = kit::Label(root, "mTapHint", {0, -480}, {600, 56}, kit::Outlined(36));
  kit::Pulse(window.mTapHint->gameObject());
}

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

std::vector<Ref<GameObject>> AddStreakGifts(GameObject& parent, float diameter) {
  std::vector<Ref<GameObject>> gifts;
  for (const char* icon : kGiftIcons) {
    gifts.push_back(kit::Badge(parent, "Gift", kit::Blue, {}, diameter).WithIcon(icon));
  }
  return gifts;
}

void AddStreakWarning(StreakWarning& warning, GameObject& parent, float dialogBottom) {
  warning.mHintText =
      kit::Label(parent, "mHintText", {0, dialogBottom - 76}, {500, 44}, kit::Outlined(28))
          .gameObject();
  warning.mLoseRewardItem =
      AddStreakGifts(AddRow(warning.mHintText, "Gifts", {0, -76}, {100, 0}), 80);
}

void RegisterStreakWindows() {
  RegisterWindow(BuildPreview);
  RegisterWindow(BuildExplanation);
}

}  // namespace fp

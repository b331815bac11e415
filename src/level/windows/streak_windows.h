// The two windows around the win streak's bar. Nothing in the game opens them.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

// Previews the gifts of the next level; a tap hands over to the win panel.
class ContinousWinWindow : public UIWindowBase {
 public:
  static constexpr float kGiftRowY = -313;

  void OnOpen() override;

  Ref<GameObject> mRewardHint0, mRewardHint1;
  Ref<Text> mTapHint;
  std::vector<Ref<GameObject>> mNextLevelItems;
  std::vector<Ref<GameObject>> mNextRewardGoList;  // destroyed when it closes
  float fTimer = 0;                                // seconds since it opened
  bool bClose = true;

 private:
  void Update() override;
  void HandOver();
};

// Explains the streak.
class ContinuousPanelWindow : public UIWindowBase {
 public:
  void OnOpen() override;
  void OnConfirm();

  Ref<Text> mHint, mTitle, mConfirm;
};

}  // namespace fp

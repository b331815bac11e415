// Asks whether the player really means to quit or to retry; UserData::IsQuit says which.
#pragma once

#include "framework/ui/ui_window_base.h"
#include "level/streak/streak_warning.h"

namespace fp {

class ExitUIWindow : public UIWindowBase, public StreakWarning {
 public:
  void OnOpen() override;
  // Sets the texts.
  void InitUI();
  // Back to the pause menu.
  void OnCloseBtn();
  void OnSureBtn();
  // Back to the level.
  void OnContinueBtn();

  Ref<Text> SureText, playOnText, CenterText;
  // Names the pause menu's entry that led here.
  Ref<Text> TitleText;
};

}  // namespace fp

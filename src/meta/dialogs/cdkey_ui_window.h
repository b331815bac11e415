// The developer panel: gold, lives and progress at will. Players have no button for it.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

class CDkeyUIWindow : public UIWindowBase {
 public:
  static constexpr int kGoldGift = 10000;

  void OnOpen() override;

  Ref<InputField> levelText;
  Ref<InputField> tiliText;  // lives to add, or with a minus to take

 private:
  void tiliSure();
  void LevelSure();
  void DataSure();
};

// Removes its object unless the developer switch is on.
class CheckShowCDK : public Component {
 private:
  void Start() override;
};

}  // namespace fp

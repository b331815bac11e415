// The panel of a lost level. A tap on it offers the level again.
#pragma once

#include "engine/scene/component.h"
#include "level/result_panel_ui.h"

namespace fp {

class LoseUI : public Component, public ResultPanelUI {
 public:
  // The panel has arrived.
  void InitUI() override;

  Ref<GameObject> GoldObj;        // the counter
  Ref<GameObject> shibaijiesuan;  // the title
  Ref<GameObject> textwenzi;      // the hint to tap
  bool IsLose = false;            // it takes a tap

 private:
  void Update() override;
  Routine RenwuMove();
};

}  // namespace fp

// The banner that ends a level's intro. It leaves by itself and hands control back to the level.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

class ReadyGoUIWindow : public UIWindowBase {
 public:
  void OnOpen() override;
  Routine ExitAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack, Arguments objs) override;

  Ref<GameObject> ReadyGo1, ReadyGo2;  // English and Chinese

 private:
  Routine CloseUI();
};

}  // namespace fp

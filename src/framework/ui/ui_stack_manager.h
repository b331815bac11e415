// Remembers the order in which the windows of each layer were opened. The last is the top.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

class UIStackManager : public Component {
 public:
  using Stack = std::vector<Ref<UIWindowBase>>;

  void OnUIOpen(UIWindowBase& ui);
  void OnUIClose(UIWindowBase& ui);
  // These two throw for GameUI, which has no stack.
  Ref<UIWindowBase> GetLastUI(UIType uiType);
  void CloseLastUIWindow(UIType uiType = UIType::Normal);

  Stack m_normalStack, m_fixedStack, m_popupStack, m_topBarStack;

 private:
  Stack* StackOf(UIType uiType);
};

}  // namespace fp

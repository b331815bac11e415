/*
 * Keeps a list of windows for each layer, appended to on opening and erased from on closing,
 * wherever in the list the window stands. GameUI windows pass through both without being recorded.
 */
#include "framework/ui/ui_stack_manager.h"

#include <stdexcept>

#include "framework/ui/ui_manager.h"

namespace fp {

void UIStackManager::OnUIOpen(UIWindowBase& ui) {
  if (Stack* stack = StackOf(ui.m_UIType)) stack->push_back(ui);
}

void UIStackManager::OnUIClose(UIWindowBase& ui) {
  if (Stack* stack = StackOf(ui.m_UIType)) std::erase(*stack, Ref<UIWindowBase>(ui));
}

Ref<UIWindowBase> UIStackManager::GetLastUI(UIType uiType) {
  const Stack* stack = StackOf(uiType);
  if (!stack) throw std::runtime_error("CloseLastUIWindow does not support GameUI");
  return stack->empty() ? nullptr : stack->back();
}

void UIStackManager::CloseLastUIWindow(UIType uiType) {
  if (const Ref<UIWindowBase> top = GetLastUI(uiType)) UIManager::CloseUIWindow(top);
}

UIStackManager::Stack* UIStackManager::StackOf(UIType uiType) {
  // Indexed by the value of UIType, so the order must match that enum: Normal is 2 and picks
  // m_normalStack.
  Stack* const stacks[] = {nullptr, &m_fixedStack, &m_normalStack, &m_topBarStack, &m_popupStack};
  return stacks[static_cast<int>(uiType)];
}

}  // namespace fp

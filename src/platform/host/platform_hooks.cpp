/*
 * Finds the top bar by its window name at each call and keeps no reference, so the bar may come
 * and go between calls.
 */
#include "platform/host/platform_hooks.h"

#include "engine/ui/text.h"
#include "framework/ui/ui_manager.h"
#include "platform/client/tambrel_app_currency.h"

namespace fp {

Ref<Text> CashDisplay::Find() {
  constexpr char kTopBar[] = "TopUIWindow";
  const Ref<UIWindowBase> shown = UIManager::GetUI(kTopBar);
  // The hidden window serves when none is shown, so the balance is updated while the bar is out of
  // sight.
  const auto display = (shown ? shown : UIManager::GetHideUI(kTopBar)).As<CashDisplay>();
  return display ? display->CashLabel() : nullptr;
}

void CashDisplay::Show(int cash) {
  if (const Ref<Text> label = Find()) label->text = TambrelAppCurrency::DisplayAmount(cash);
}

}  // namespace fp

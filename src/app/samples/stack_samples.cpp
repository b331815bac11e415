/*
 * Each component publishes itself in Instance as it starts and then hooks up its button, which the
 * template's builder must have assigned by then.
 */
#include "app/samples/stack_samples.h"

#include "platform/pages/withdraw/ui_window_manager.h"

namespace fp {

void TestB::Start() {
  Instance = this;
  firstButton->onClick.Add(
      [] { UIWindowManager::Instacnce->OpenUIWindow(UIWindowManager::TestC); });
}

void TestC::Start() {
  Instance = this;
  button->onClick.Add([] { UIWindowManager::Instacnce->CloseUIWindow(UIWindowManager::TestC); });
}

}  // namespace fp

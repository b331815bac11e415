#include "app/samples/sample_windows.h"

#include "framework/ui/ui_manager.h"

namespace fp {

void TestUI::Start() { UIManager::Reward({{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}}); }

void test1Window::OnOpen() {
  AddOnClickListener("CloseButton", [] { UIManager::OpenUIWindow<test2Window>(); });
}

void test2Window::OnOpen() {
  AddOnClickListener("CloseButton", [this] { UIManager::CloseUIWindow(*this); });
}

}  // namespace fp

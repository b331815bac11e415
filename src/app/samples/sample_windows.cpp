#include "app/samples/sample_windows.h"

#include "framework/ui/ui_manager.h"

namespace fp {
namespace {

Routine EndAfterTheFrame() { co_await EndOfFrame(); }

}  // namespace

void TestUI::Start() { UIManager::Reward({{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}}); }

void test1Window::OnOpen() {
  AddOnClickListener("CloseButton", [] { UIManager::OpenUIWindow<test2Window>(); });
}

Routine test1Window::EnterAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                               Arguments objs) {
  StartRoutine(UIWindowBase::EnterAnim(l_animComplete, l_callBack, objs));
  return EndAfterTheFrame();
}

Routine test1Window::PauserAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                                Arguments objs) {
  StartRoutine(UIWindowBase::PauserAnim(l_animComplete, l_callBack, objs));
  return EndAfterTheFrame();
}

Routine test1Window::ExitAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                              Arguments objs) {
  StartRoutine(UIWindowBase::ExitAnim(l_animComplete, l_callBack, objs));
  return EndAfterTheFrame();
}

void test2Window::OnOpen() {
  AddOnClickListener("CloseButton", [this] { UIManager::CloseUIWindow(*this); });
}

Routine test2Window::EnterAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                               Arguments objs) {
  StartRoutine(UIWindowBase::EnterAnim(l_animComplete, l_callBack, objs));
  return EndAfterTheFrame();
}

Routine test2Window::PauserAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                                Arguments objs) {
  StartRoutine(UIWindowBase::PauserAnim(l_animComplete, l_callBack, objs));
  return EndAfterTheFrame();
}

Routine test2Window::ExitAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                              Arguments objs) {
  StartRoutine(UIWindowBase::ExitAnim(l_animComplete, l_callBack, objs));
  return EndAfterTheFrame();
}

}  // namespace fp

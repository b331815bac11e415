/*
 * Tries out opening, stacking and closing windows through UIManager. Both windows inherit
 * animations that start the base window's routine separately and hand the manager a short one, so
 * whoever waits on it goes on after one frame. The first window's button opens the second, whose
 * own button closes it again.
 */
#include "app/samples/sample_windows.h"

#include "framework/ui/ui_manager.h"

namespace fp {
namespace {

Routine EndAfterTheFrame() { co_await EndOfFrame(); }

}  // namespace

void TestUI::Start() { UIManager::Reward({{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}}); }

Routine SampleWindow::EnterAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                                Arguments objs) {
  // Both callbacks go to the base routine alone. The returned routine calls neither and does not
  // wait for it.
  StartRoutine(UIWindowBase::EnterAnim(l_animComplete, l_callBack, objs));
  return EndAfterTheFrame();
}

Routine SampleWindow::PauserAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                                 Arguments objs) {
  StartRoutine(UIWindowBase::PauserAnim(l_animComplete, l_callBack, objs));
  return EndAfterTheFrame();
}

Routine SampleWindow::ExitAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                               Arguments objs) {
  StartRoutine(UIWindowBase::ExitAnim(l_animComplete, l_callBack, objs));
  return EndAfterTheFrame();
}

void test1Window::OnOpen() {
  AddOnClickListener("CloseButton", [] { UIManager::OpenUIWindow<test2Window>(); });
}

void test2Window::OnOpen() {
  // This closes the very window that was clicked, so the listener must not outlive it.
  AddOnClickListener("CloseButton", [this] { UIManager::CloseUIWindow(*this); });
}

}  // namespace fp

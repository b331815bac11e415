/*
 * Runs a window's enter, pause and exit animations through one pattern. A start method records in
 * comingStatus the state being headed for, sends the start event and gives the window's animation
 * routine an end method along with the caller's callback. The end methods share one helper, which
 * settles windowStatus. Since animations of one window can overlap, comingStatus decides which of
 * them may settle it.
 */
#include "framework/ui/ui_anim_manager.h"

#include "engine/system/log.h"
#include "framework/ui/ui_system_event.h"

namespace fp {
namespace {

using Status = UIWindowBase::WindowStatus;

void Complete(UIWindowBase& ui, UIEvent event, void (UIWindowBase::*hook)(), Status status,
              const UICallBack& callback, const Arguments& objs) {
  Guarded([&] {
    UISystemEvent::Dispatch(ui, event);
    (ui.*hook)();
    // A later request may have changed comingStatus: if an enter animation starts while the pause
    // one still runs, the pause ends with Open here instead of Pause and leaves windowStatus
    // alone. The callback comes after this, so it sees the settled value.
    if (ui.comingStatus == status) ui.windowStatus = status;
    callback(ui, objs);
  });
}

}  // namespace

void UIAnimManager::StartEnterAnim(UIWindowBase& ui, UICallBack callback, Arguments objs) {
  ui.comingStatus = Status::Open;
  UISystemEvent::Dispatch(ui, UIEvent::OnStartEnterAnim);
  ui.Show();
  StartRoutine(ui.EnterAnim(EndEnterAnim, std::move(callback), std::move(objs)));
}

void UIAnimManager::StartPauseAnim(UIWindowBase& ui, UICallBack callback, Arguments objs) {
  // A window stays on its stack while it leaves, and can be covered there.
  if (ui.comingStatus != Status::Close) ui.comingStatus = Status::Pause;
  UISystemEvent::Dispatch(ui, UIEvent::OnStartPauseAnim);
  StartRoutine(ui.PauserAnim(EndPauserAnim, std::move(callback), std::move(objs)));
}

void UIAnimManager::StartExitAnim(UIWindowBase& ui, UICallBack callback, Arguments objs) {
  ui.comingStatus = Status::Close;
  UISystemEvent::Dispatch(ui, UIEvent::OnStartExitAnim);
  StartRoutine(ui.ExitAnim(EndExitAnim, std::move(callback), std::move(objs)));
}

void UIAnimManager::EndEnterAnim(UIWindowBase& ui, const UICallBack& callback,
                                 const Arguments& objs) {
  Complete(ui, UIEvent::OnCompleteEnterAnim, &UIWindowBase::OnCompleteEnterAnim, Status::Open,
           callback, objs);
}

void UIAnimManager::EndPauserAnim(UIWindowBase& ui, const UICallBack& callback,
                                  const Arguments& objs) {
  Complete(ui, UIEvent::OnCompletePauseAnim, &UIWindowBase::OnCompletePauserAnim, Status::Pause,
           callback, objs);
}

void UIAnimManager::EndExitAnim(UIWindowBase& ui, const UICallBack& callback,
                                const Arguments& objs) {
  Complete(ui, UIEvent::OnCompleteExitAnim, &UIWindowBase::OnCompleteExitAnim, Status::Close,
           callback, objs);
}

}  // namespace fp

/*
 * Moves a window's content root in and out, and tells the manager through a completion callback
 * when each movement is over. Enter, pause and exit share Slide, which moves the content and times
 * the completion separately. InstantWindow replaces all three with an immediate completion. The
 * rest handles refreshing on events, locking buttons and sliding single children.
 */
#include "framework/ui/ui_window_base.h"

#include "engine/system/device.h"
#include "framework/ui/ui_system_event.h"

namespace fp {
namespace {

constexpr float kEnterSeconds = 0.25f;
constexpr float kPauseSeconds = 0.3f;
constexpr float kExitSeconds = 0.35f;

constexpr float kSlideDistance = 1000;
constexpr float kOvershoot = 10;

// Two screen heights, counted in pixels; on a small screen that would not clear the canvas.
float OffScreen() { return std::max(2.f * Screen::height, Screen::CanvasSize().y); }

}  // namespace

Routine UIWindowBase::EnterAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                                Arguments objs) {
  m_bgMask->SetActive(true);
  // Starts above the screen, and the slide then brings it to the centre. With a screen 720 pixels
  // high and a canvas of 1920, the start is max(1440, 1920) = 1920.
  m_uiRoot->SetLocalPosition({gameObject().LocalPosition().x, OffScreen()});
  // The lambda copies the callbacks and arguments, because the coroutine's own parameters are gone
  // by the time the slide ends.
  Slide({0, 0}, kEnterSeconds, [=, this] { l_animComplete(*this, l_callBack, objs); });
  co_return;
}

Routine UIWindowBase::PauserAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                                 Arguments objs) {
  // A pause drops the mask at once, while ExitAnim keeps it until the content has left.
  m_bgMask->SetActive(false);
  Slide({0, -OffScreen()}, kPauseSeconds, [=, this] { l_animComplete(*this, l_callBack, objs); });
  co_return;
}

Routine UIWindowBase::ExitAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                               Arguments objs) {
  Slide({0, -OffScreen()}, kExitSeconds, [=, this] {
    m_bgMask->SetActive(false);
    l_animComplete(*this, l_callBack, objs);
  });
  co_return;
}

// A new slide takes the content over from one that is under way. That one still completes on time,
// since the manager's bookkeeping waits for it.
void UIWindowBase::Slide(Vec2 to, float seconds, std::function<void()> done) {
  slide_.Kill();
  slide_ = tween::AnchorMove(m_uiRoot, to, seconds);
  // The completion runs on its own sequence, which killing slide_ does not stop. If an exit begins
  // 0.1 s into an enter, the enter still completes at 0.25 s and the exit at 0.45 s.
  tween::Sequence(*this).AppendInterval(seconds).OnComplete(std::move(done));
}

void UIWindowBase::Refresh(const Arguments&) {
  UISystemEvent::Dispatch(*this, UIEvent::OnRefresh);
  OnRefresh();
}

void UIWindowBase::AddEventListener(EnumKey l_Event) {
  // A second listener for the same event would refresh the window twice each time.
  if (std::ranges::count(m_EventNames, l_Event) > 0) return;
  m_EventNames.push_back(l_Event);
  AddEventListener(l_Event, [this](const Arguments& args) { Refresh(args); });
}

void UIWindowBase::RemoveAllListener() {
  UIBase::RemoveAllListener();
  // Without this, AddEventListener would take the events for registered after a reopening and
  // return early, leaving the window without refreshes.
  m_EventNames.clear();
}

void UIWindowBase::HoldButtons() {
  for (const Ref<Button>& button : gameObject().GetAllInChildren<Button>()) {
    // Buttons that are already off are not noted, so ReleaseButtons does not switch them on. A
    // second Hold likewise adds nothing.
    if (!button->interactable) continue;
    button->interactable = false;
    heldButtons_.push_back(button);
  }
}

void UIWindowBase::ReleaseButtons() {
  // The list is emptied as it is taken, so a second release does nothing. Buttons destroyed in the
  // meantime are skipped.
  for (const Ref<Button>& button : std::exchange(heldButtons_, {})) {
    if (button) button->interactable = true;
  }
}

void UIWindowBase::MoveIn(const std::string& name, Vec2 side, float seconds) {
  GameObject& child = GetGameObject(name);
  // Uses the recorded place, not the current one, so a move begun during another still ends where
  // the child belongs.
  const Vec2 rest = GetGameObjectPostion(name);
  // With side {-1, 0} and a resting x of 50, the child starts at -950, runs to 50, swings to 60
  // and 40 and settles at 50. The swing adds 0.29 s to `seconds`.
  child.SetAnchoredPosition(rest + side * kSlideDistance);
  tween::Sequence(child)
      .Append(tween::AnchorMove(child, rest, seconds))
      .Append(tween::AnchorMove(child, rest - side * kOvershoot, 0.1f))
      .Append(tween::AnchorMove(child, rest + side * kOvershoot, 0.1f))
      .Append(tween::AnchorMove(child, rest, 0.09f));
}

void UIWindowBase::MoveOut(const std::string& name, Vec2 side, float seconds) {
  GameObject& child = GetGameObject(name);
  const Vec2 rest = GetGameObjectPostion(name);
  // Backs off 10 units the other way first, then leaves, which takes `seconds` plus 0.1 s.
  tween::Sequence(child)
      .Append(tween::AnchorMove(child, rest - side * kOvershoot, 0.1f))
      .Append(tween::AnchorMove(child, rest + side * kSlideDistance, seconds));
}

Routine InstantWindow::EnterAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                                 Arguments objs) {
  return CompleteAtOnce(l_animComplete, l_callBack, objs);
}

Routine InstantWindow::PauserAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                                  Arguments objs) {
  return CompleteAtOnce(l_animComplete, l_callBack, objs);
}

Routine InstantWindow::ExitAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                                Arguments objs) {
  return CompleteAtOnce(l_animComplete, l_callBack, objs);
}

// Takes its parameters by value, since the three callers are plain functions whose own copies end
// on return. The completion comes before the wait, so it is not held back until the end of the
// frame.
Routine InstantWindow::CompleteAtOnce(UIAnimCallBack animComplete, UICallBack callBack,
                                      Arguments objs) {
  animComplete(*this, callBack, objs);
  co_await EndOfFrame();
}

}  // namespace fp

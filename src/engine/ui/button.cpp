/*
 * Pointer events record when a button was pressed or let go, and Adjust turns the time since then
 * into a scale for drawing. Unscaled time keeps this moving while the game's time stands still.
 * Toggle adds a state that flips on a click.
 */
#include "engine/ui/button.h"

#include "engine/animation/ease.h"
#include "engine/system/time.h"

namespace fp {
namespace {

constexpr float kSquashSeconds = 0.07f;
constexpr float kReboundSeconds = 0.22f;

}  // namespace

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  pressed_ = true;
  changedAt_ = Time::UnscaledNow();
}

void Button::OnPointerUp(const PointerEvent&) {
  // A release whose press was not accepted must not start a rebound.
  if (std::exchange(pressed_, false)) changedAt_ = Time::UnscaledNow();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick.Emit();
}

void Button::OnDisable() { pressed_ = false; }

float Button::Squash() const {
  const auto since = static_cast<float>(Time::UnscaledNow() - changedAt_);
  return pressed_ ? Lerp(1.f, pressedScale, Eased(Ease::OutQuad, since / kSquashSeconds))
                  : Lerp(pressedScale, 1.f, Eased(Ease::OutBack, since / kReboundSeconds));
}

void Button::Adjust(Placement& placement) {
  const float scale = Squash();
  if (scale == 1) return;
  const Vec2 center = gameObject().ToWorld() * gameObject().LocalRect().Center();
  // Scales about the centre: with 0.92 and a centre at 100, the shift is 8, and 100 * 0.92 + 8 is
  // 100 again.
  placement.worldToScreen =
      placement.worldToScreen * Affine::From(center * (1 - scale), 0, Vec2(scale));
}

void Toggle::SetOn(bool on, bool notify) {
  const bool changed = std::exchange(on_, on) != on;
  // Done even without a change, since Awake relies on it to show the right object at the start.
  if (shownWhenOn) shownWhenOn->SetActive(on);
  if (shownWhenOff) shownWhenOff->SetActive(!on);
  if (changed && notify) onValueChanged.Emit(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (interactable) SetOn(!on_);
  Button::OnPointerClick(event);
}

}  // namespace fp

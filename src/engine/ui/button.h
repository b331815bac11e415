// Controls that are tapped.
#pragma once

#include "engine/ui/pointer_target.h"
#include "engine/ui/signal.h"

namespace fp {

// Squashes its object while it is pressed.
class Button : public PointerTarget {
 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void Adjust(Placement& placement) override;

  Signal<> onClick;
  bool interactable = true;
  // 1 for a button that should not move. It is only drawn so: the object's own scale is left alone.
  float pressedScale = 0.92f;

 private:
  void OnDisable() override;
  float Squash() const;

  bool pressed_ = false;
  double changedAt_ = -1e9;
};

class Toggle : public Button {
 public:
  bool IsOn() const { return on_; }
  void SetOn(bool on, bool notify = true);
  void OnPointerClick(const PointerEvent& event) override;

  Signal<bool> onValueChanged;
  Ref<GameObject> shownWhenOn, shownWhenOff;

 private:
  void Awake() override { SetOn(on_, false); }

  bool on_ = false;
};

}  // namespace fp

// A value chosen, or just shown, along the width of its object.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/signal.h"

namespace fp {

class Slider : public PointerTarget {
 public:
  float Value() const { return value_; }
  // Clamped to the range.
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool WantsDrag() const override { return interactable; }
  void OnDrag(const PointerEvent& event) override;

  Signal<float> onValueChanged;
  float minValue = 0, maxValue = 1;
  bool interactable = true;
  Ref<Image> fill;         // its fill amount follows the value
  Ref<GameObject> handle;  // a child, anchored at the value

 private:
  void Awake() override { SetValue(value_); }

  float value_ = 0;
};

}  // namespace fp

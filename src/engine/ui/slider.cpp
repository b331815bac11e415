/*
 * SetValue clamps the value, places fill and handle and emits only on a change; pointer positions
 * reach it through OnDrag.
 */
#include "engine/ui/slider.h"

namespace fp {

void Slider::SetValue(float value) {
  value = std::max(minValue, std::min(value, maxValue));
  // On 1 to 5, 3 gives 0.5; an empty range gives 0 and avoids dividing by zero.
  const float fraction = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
  if (fill) fill->fillAmount = fraction;
  if (handle) handle->SetAnchor({fraction, 0.5f});
  if (std::exchange(value_, value) != value) onValueChanged.Emit(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  const Rect track = gameObject().LocalRect();
  const float fraction = (ToLocal(gameObject(), event.position).x - track.min.x) / track.Size().x;
  SetValue(Lerp(minValue, maxValue, fraction));
}

}  // namespace fp

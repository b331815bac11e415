// The jolt of a counter that has just changed.
#pragma once

#include "engine/animation/tween.h"

namespace fp {

// Ends at the scale `rest`.
inline void PulseCounter(GameObject& counter, float rest) {
  tween::KillAll(counter);
  tween::Sequence(counter.SetScale(1.6f * rest))
      .Append(tween::Scale(counter, 2 * rest, 0.13f).Eased(Ease::InOutSine))
      .Append(tween::Scale(counter, 0.5f * rest, 0.18f).Eased(Ease::OutSine))
      .Append(tween::Scale(counter, rest, 0.18f).Eased(Ease::OutSine));
}

}  // namespace fp

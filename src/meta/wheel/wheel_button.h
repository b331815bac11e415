// The button that shows the wheel's rest between spins, as the wheel sees it. The map holds one;
// the wheel tells it when a spin has paid, so that the rest shows at once.
#pragma once

#include "engine/scene/ref.h"

namespace fp {

class WheelButton {
 public:
  virtual void SetLotterTime() = 0;

  // The implementation puts itself here when it wakes.
  static inline Ref<WheelButton> current;

 protected:
  ~WheelButton() = default;
};

}  // namespace fp

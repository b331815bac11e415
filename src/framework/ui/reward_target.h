// Where the reward window flies lives and gold. The window named "TopUIWindow" implements it.
#pragma once

#include "engine/math/vector.h"

namespace fp {

class RewardTarget {
 public:
  static constexpr char kWindowName[] = "TopUIWindow";

  // In the world.
  virtual Vec2 LivesCounterPosition() const = 0;
  virtual Vec2 GoldCounterPosition() const = 0;
  // Draw above the reward window, and go back.
  virtual void ShowSort() = 0;
  virtual void HideSort() = 0;

 protected:
  ~RewardTarget() = default;
};

}  // namespace fp

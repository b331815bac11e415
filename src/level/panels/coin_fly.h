// One coin on its way from the win panel's prize to the gold counter, where it pays its part of the
// first-win gold that is owed.
#pragma once

#include "engine/scene/component.h"

namespace fp {

class CoinFly : public Component {
 public:
  static constexpr int kGold = 5;

  // `endObj` has the same parent as the coin, which sets off after `time` seconds.
  void Init(const GameObject& endObj, float time);
};

}  // namespace fp

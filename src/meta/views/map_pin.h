// How the witch's pin stands over the button of the next level to play: upright where that leaves
// the numbers of the other levels clear, else leaning away from them as little as it must. Where
// the road turns back, the next level stands straight above the one before.
#pragma once

#include <array>

#include "engine/math/rect.h"
#include "meta/views/map_route.h"

namespace fp {

class PinPlacement {
 public:
  // `numbers` holds the room that a number of so many digits takes around its button's middle,
  // indexed by its digits; `scale` is the pin's.
  PinPlacement(const MapRoute& route, const std::array<Rect, 5>& numbers, float scale);

  // In degrees, anticlockwise, about the middle of the level's button. `lift` is how far the pin's
  // pivot stands from there, in map units.
  float Lean(int level, float lift) const;

 private:
  bool IsClear(int level, float lean, float lift) const;

  const MapRoute& route_;
  std::array<Rect, 5> numbers_;
  float scale_;
};

}  // namespace fp

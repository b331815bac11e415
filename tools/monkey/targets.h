// The places on the screen where a tap would reach something.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace fp::monkey {

struct Target {
  std::string path;
  Vec2 point;
};

// Buttons, masks, scroll views and, where no mask covers them, the things in the world that take
// taps.
std::vector<Target> FindTargets();

}  // namespace fp::monkey

// The scenery of one bend of the map's road, composed from its chapter's theme. The same bend
// always comes out the same.
#pragma once

#include <array>
#include <vector>

#include "level/scenery/collage.h"
#include "meta/views/map_route.h"

namespace fp {

struct MapStretch {
  // Back to front. Each layer of all the stretches on screen is drawn before the next one.
  enum Layer { Ground, Marks, Banks, Shallows, Water, Verge, Road, Paving, Props, Air, kLayers };

  // Nothing stands further out to the sides, or shows further beyond its bend.
  static constexpr float kHalfWidth = 540;
  static constexpr float kOverhang = 260;

  std::array<std::vector<Stamp>, kLayers> layers;
};

MapStretch ComposeStretch(const MapRoute& route, int bend);

// Where the board that names a chapter stands, in the chapter's first bend.
Vec2 SignboardPlace(const Bend& bend);

}  // namespace fp

// Turns draw lists into pixels without a GPU. SDL's own software renderer does not filter what is
// turned, snaps the rest to whole pixels, and is too slow for the map.
#pragma once

#include "engine/render/facet.h"
#include "engine/render/texture_cache.h"

namespace fp {

class SoftwareRenderer {
 public:
  SoftwareRenderer();

  // `origin` is the whole pixel of the frame, from its top left, where the screen's bottom left
  // corner goes. The list's density is the scale.
  void Draw(const DrawList& list, Vec2 origin, Color ground, FrameBuffer& frame);

 private:
  // The baked pages. Pixels made at run time are read where they are.
  TextureCache<Page> pages_;
  std::vector<Facet> facets_;
};

}  // namespace fp

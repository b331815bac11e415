// A quad, or half of one, made ready for the software renderer: convex, and with its picture
// stretched evenly over it.
#pragma once

#include "engine/render/frame_buffer.h"
#include "engine/render/span.h"

namespace fp {

class Facet {
 public:
  // Adds those of a quad. Its positions and `clip` are the frame's pixels, y down.
  static void Cut(const Quad& quad, const PictureView& picture, const Rect& clip,
                  std::vector<Facet>& facets);

  // Its part of the rows from `top` up to `bottom`. A pixel belongs to the facet that covers its
  // centre, so that neighbours meet without seam or overlap.
  void Paint(FrameBuffer& frame, int top, int bottom) const;

 private:
  struct Edge {
    Vec2 top;
    float bottom = 0, slope = 0;
  };

  Facet(std::span<const Vertex> corners, const PictureView& picture, const Ink& ink,
        const Rect& clip);

  std::array<Edge, 4> edges_{};
  int left_, right_, top_, bottom_;
  Ink ink_;
  Vec2 corner_, cornerTexel_, texelsPerX_, texelsPerY_;
};

}  // namespace fp

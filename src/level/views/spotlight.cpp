/*
 * Shades a rectangle around its active holes: OpenHoles maps them into the shade's own space, and
 * Paint draws their soft sprites, then fills the rest band by band from the bottom up.
 */
#include "level/views/spotlight.h"

#include <algorithm>
#include <set>

namespace fp {

std::vector<Rect> Spotlight::OpenHoles() const {
  std::vector<Rect> open;
  for (const GameObject& hole : holes) {
    if (!hole.IsActive()) continue;
    const Affine toShade = gameObject().ToWorld().Inverse() * hole.ToWorld();
    open.push_back({toShade * hole.LocalRect().min, toShade * hole.LocalRect().max});
  }
  // Paint moves a single left edge across each band and relies on this order.
  std::ranges::sort(open, {}, [](const Rect& hole) { return hole.min.x; });
  return open;
}

// In bands between the heights at which a hole begins or ends.
void Spotlight::Paint(const Painter& painter) {
  const Rect all = gameObject().LocalRect();
  const std::vector<Rect> open = OpenHoles();
  std::set<float> heights{all.max.y};
  for (const Rect& hole : open) {
    painter.Draw(hole_, hole);
    heights.insert({hole.min.y, hole.max.y});
  }

  float bottom = all.min.y;
  // With a shade from 0 to 100 and one hole from 40 to 60, the bands are 0-40, 40-60 and 60-100,
  // and only the second is split.
  for (const float top : heights) {
    float left = all.min.x;
    const auto shadeUpTo = [&](float right) {
      if (right > left) painter.Draw(Sprite::White(), {{left, bottom}, {right, top}});
    };
    for (const Rect& hole : open) {
      if (hole.min.y >= top || hole.max.y <= bottom) continue;
      shadeUpTo(hole.min.x);
      left = hole.max.x;
    }
    shadeUpTo(all.max.x);
    bottom = top;
  }
}

}  // namespace fp

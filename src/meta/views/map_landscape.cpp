#include "meta/views/map_landscape.h"

namespace fp {

std::optional<Rect> MapLandscape::Bounds() const {
  return Rect{{-MapStretch::kHalfWidth, 0}, {MapStretch::kHalfWidth, route_.Height()}};
}

void MapLandscape::Paint(const Painter& painter) {
  const Rect seen = painter.toScreen.Inverse().Bounds(painter.clip).Grown(MapStretch::kOverhang);
  const int first = route_.BendAt(seen.min.y), last = route_.BendAt(seen.max.y);
  std::erase_if(stretches_,
                [&](const auto& kept) { return kept.first < first || kept.first > last; });
  for (int bend = first; bend <= last; ++bend) {
    if (!stretches_.contains(bend)) stretches_[bend] = ComposeStretch(route_, bend);
  }
  for (int layer = 0; layer < MapStretch::kLayers; ++layer) {
    for (const auto& [bend, stretch] : stretches_) PaintStamps(painter, stretch.layers[layer]);
  }
}

}  // namespace fp

/*
 * Paints the land as a row of stretches, one for each bend of the road. A paint turns the clip
 * back into map units, drops the stretches that have left it, composes those that are new, and
 * draws layer by layer. Still pieces have their corners and colours worked out once, in Laid;
 * moving ones go through PaintStamps each time.
 */
#include "meta/views/map_landscape.h"

namespace fp {
namespace {

// No motion of a collage takes a piece further from its place: a falling leaf goes furthest.
constexpr float kFarthestMotion = 120;

}  // namespace

// Moving pieces point at stamps inside `stretch`, so its layers must not change afterwards, and a
// copy of a Laid would point into the one it came from.
MapLandscape::Laid::Laid(MapStretch composed) : stretch(std::move(composed)) {
  for (int layer = 0; layer < MapStretch::kLayers; ++layer) {
    for (const Stamp& stamp : stretch.layers[layer]) {
      if (!stamp.sprite) continue;  // missing, and reported so
      Piece& piece = layers[layer].emplace_back();
      if (stamp.motion != Motion::Still) {
        // Wherever its motion takes it, turned any way.
        const Rect rect = stamp.sprite.Bounds();
        // The furthest the sprite reaches from its pivot on each axis. For x from -30 to 50 and y
        // from 0 to 40 at scale 1, the corner is {50, 40}, about 64 away, and the reach 184.
        const Vec2 corner{std::max(-rect.min.x, rect.max.x) * std::abs(stamp.scale.x),
                          std::max(-rect.min.y, rect.max.y) * std::abs(stamp.scale.y)};
        const float reach = kFarthestMotion + Length(corner);
        piece.moving = &stamp;
        piece.bounds = Rect{stamp.position, stamp.position}.Grown(reach);
        continue;
      }
      // As the painter of a collage draws it.
      const Affine place = Affine::From(stamp.position, stamp.angle, stamp.scale);
      const Rect rect = stamp.sprite.Bounds();
      const Rect uv = stamp.sprite->uv;
      piece.moving = nullptr;
      piece.texture = &stamp.sprite->texture;
      piece.corners = {place * rect.min, place * Vec2{rect.max.x, rect.min.y}, place * rect.max,
                       place * Vec2{rect.min.x, rect.max.y}};
      // In the order of the corners, from the bottom left round. Texture v runs downwards, so the
      // bottom corners take the larger v.
      piece.uvs = {Vec2{uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}, uv.min};
      piece.bounds = place.Bounds(rect);
      piece.color = stamp.color;
      piece.blend = stamp.blend;
      piece.bytes = ToPremultipliedBytes(stamp.color, stamp.blend);
    }
  }
}

std::optional<Rect> MapLandscape::Bounds() const {
  return Rect{{-MapStretch::kHalfWidth, 0}, {MapStretch::kHalfWidth, route_.Height()}};
}

void MapLandscape::Paint(const Painter& painter) {
  const Rect shown = painter.toScreen.Inverse().Bounds(painter.clip);
  // Pieces may stick out of their bend, so stretches just off the screen are needed too.
  const Rect seen = shown.Grown(MapStretch::kOverhang);
  const int first = route_.BendAt(seen.min.y), last = route_.BendAt(seen.max.y);
  std::erase_if(stretches_,
                [&](const auto& kept) { return kept.first < first || kept.first > last; });
  for (int bend = first; bend <= last; ++bend) {
    // Checked first because the arguments of try_emplace are worked out even when the key exists,
    // which would compose the stretch again in each paint.
    if (!stretches_.contains(bend)) stretches_.try_emplace(bend, ComposeStretch(route_, bend));
  }

  const bool white = painter.tint == kWhite;
  const Affine& toScreen = painter.toScreen;
  // Layers go outside and stretches inside, or the ground of one stretch would cover the props of
  // its neighbour.
  for (int layer = 0; layer < MapStretch::kLayers; ++layer) {
    for (const auto& [bend, laid] : stretches_) {
      for (const Laid::Piece& piece : laid.layers[layer]) {
        if (!piece.bounds.Overlaps(shown)) continue;
        if (piece.moving) {
          PaintStamps(painter, std::span(piece.moving, 1));
          continue;
        }
        const ColorBytes bytes =
            white ? piece.bytes : ToPremultipliedBytes(piece.color * painter.tint, piece.blend);
        // In premultiplied colour, zeros neither add nor cover anything.
        if (bytes == ColorBytes{}) continue;
        Quad quad;
        for (size_t i = 0; i < quad.size(); ++i) {
          quad[i] = {toScreen * piece.corners[i], bytes, piece.uvs[i]};
        }
        painter.list->Add(*piece.texture, painter.clip, quad);
      }
    }
  }
}

}  // namespace fp

/*
 * Paint asks Bounds for the rectangle to cover, then draws it either as up to nine slices or, for
 * a partial clockwise fill, as a fan of triangles. Fractions run from 0 to 1 and count from the
 * bottom left, so both ways turn them over vertically when they look up the texture. A partial
 * straight fill cuts the slices off and does not squeeze them.
 */
#include "engine/ui/image.h"

namespace fp {
namespace {

// One axis of a sliced sprite: where its four edges lie in the rectangle and in the sprite.
struct Cuts {
  std::array<float, 4> at, fraction;

  // Borders too wide for the rectangle are narrowed in proportion.
  Cuts(float min, float max, float low, float high, float spriteSize, float scale) {
    // Two borders of 20 in a width of 30 get the scale 0.75, so each becomes 15 and the middle
    // slice has no width. Without borders there is nothing to narrow, and the test avoids dividing
    // by zero.
    if (low + high > 0) scale = std::min(scale, (max - min) / (low + high));
    at = {min, min + low * scale, max - high * scale, max};
    fraction = {0, low / spriteSize, 1 - high / spriteSize, 1};
  }

  // The slice must have a width, or this divides by zero; PaintSlices skips empty cells first.
  float FractionAt(int slice, float position) const {
    return Lerp(fraction[slice], fraction[slice + 1],
                (position - at[slice]) / (at[slice + 1] - at[slice]));
  }
};

// The part to show, as fractions of the whole: a quarter from the right is x from 0.75 to 1.
// Clockwise does not come here, as Paint handles it before.
Rect FilledPart(Image::Fill fill, float amount) {
  switch (fill) {
    case Image::Fill::FromRight:
      return {{1 - amount, 0}, {1, 1}};
    case Image::Fill::FromBottom:
      return {{0, 0}, {1, amount}};
    case Image::Fill::FromTop:
      return {{0, 1 - amount}, {1, 1}};
    default:
      return {{0, 0}, {amount, 1}};
  }
}

}  // namespace

Image::Image(Sprite sprite, Color color) : sprite(std::move(sprite)) { this->color = color; }

void Image::SetNativeSize() {
  if (sprite) gameObject().SetSize(sprite->size);
}

std::optional<Rect> Image::Bounds() const {
  if (!sprite || fillAmount <= 0) return std::nullopt;
  const Rect rect = gameObject().LocalRect();
  if (!preserveAspect) return rect;
  // A 50 by 50 sprite in a 200 by 100 rectangle has the ratios 4 and 2. The smaller one makes it
  // 100 by 100, so that it fits both ways.
  const Vec2 ratio = rect.Size() / sprite->size;
  return Rect::AroundPivot(sprite->size * std::min(ratio.x, ratio.y), gameObject().Pivot());
}

void Image::Paint(const Painter& painter) {
  const auto rect = Bounds();
  if (!rect) return;
  // A full image takes this way whatever its fill, so a full clockwise one is still sliced.
  if (fillAmount >= 1) return PaintSlices(painter, *rect, *rect);
  if (fill == Fill::Clockwise) return PaintSector(painter, *rect);
  const Rect part = FilledPart(fill, fillAmount);
  PaintSlices(painter, *rect, {rect->At(part.min), rect->At(part.max)});
}

void Image::PaintSlices(const Painter& painter, const Rect& rect, const Rect& shown) const {
  const Borders& slice = sprite->slice;
  const Cuts x(rect.min.x, rect.max.x, slice.left, slice.right, sprite->size.x, sliceScale);
  const Cuts y(rect.min.y, rect.max.y, slice.bottom, slice.top, sprite->size.y, sliceScale);
  // Without borders only the middle cell has an area, so a plain sprite is drawn once.
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect cell =
          shown.Intersection({{x.at[col], y.at[row]}, {x.at[col + 1], y.at[row + 1]}});
      if (cell.IsEmpty()) continue;
      const Rect part{{x.FractionAt(col, cell.min.x), y.FractionAt(row, cell.min.y)},
                      {x.FractionAt(col, cell.max.x), y.FractionAt(row, cell.max.y)}};
      painter.Draw(sprite->texture, sprite->uv.PartFromBottom(part), cell, kWhite);
    }
  }
}

// From twelve o'clock, as a fan of triangles that each span at most an eighth of the square.
void Image::PaintSector(const Painter& painter, const Rect& rect) const {
  const auto onEdge = [](float degrees) {
    const Vec2 direction = Direction(90 - degrees);
    // Stretches the direction until it meets the side of the unit square: 0 degrees gives (0.5, 1)
    // and 45 degrees the corner (1, 1).
    return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  const float end = fillAmount * 360;
  // Steps of 45 degrees put every corner of the square between two triangles, so none is cut off.
  // A fill of 0.3 ends at 108 degrees and takes three: to 45, 90 and 108.
  for (float from = 0; from < end; from += 45) {
    const Vec2 last = onEdge(std::min(from + 45, end));
    // The last point is given twice, which makes the quad a triangle.
    const std::array<Vec2, 4> fractions{Vec2{0.5f, 0.5f}, onEdge(from), last, last};
    std::array<Vec2, 4> corners, uvs;
    for (size_t i = 0; i < fractions.size(); ++i) {
      corners[i] = rect.At(fractions[i]);
      uvs[i] = sprite->uv.At({fractions[i].x, 1 - fractions[i].y});
    }
    painter.DrawQuad(sprite->texture, corners, uvs, kWhite);
  }
}

void RawImage::Paint(const Painter& painter) {
  painter.Draw(texture ? texture : Sprite::White(), gameObject().LocalRect());
}

Image& AddImage(GameObject& parent, std::string name, std::string_view sprite, Vec2 position,
                Vec2 size) {
  Image& image = parent.AddChild(std::move(name), position, size).Add<Image>(Sprite(sprite));
  // A size of zero asks for the sprite's own size; without a sprite it stays zero.
  if (size == Vec2{}) image.SetNativeSize();
  return image;
}

}  // namespace fp

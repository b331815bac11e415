/*
 * Draws a line segment by segment, as a stretched sprite or a row of stamps. Paint moves the
 * painter into the coordinates of the points and chooses by `spacing`; Stamp and Stretch then work
 * in the frame that Along gives, where a segment runs along the x axis from 0 to its length.
 */
#include "engine/render/line_renderer.h"

#include "engine/system/time.h"

namespace fp {
namespace {

// Coordinates whose origin is `from` and whose x axis points at `to`.
Affine Along(Vec2 from, Vec2 to) {
  // The y axis is the direction turned a quarter anticlockwise: from (0, 0) to (0, 5), x is (0, 1)
  // and y is (-1, 0).
  const Vec2 direction = Normalized(to - from);
  return {direction, {-direction.y, direction.x}, from};
}

}  // namespace

Affine LineRenderer::PointsToLocal() const {
  return worldSpace ? gameObject().ToWorld().Inverse() : Affine();
}

std::optional<Rect> LineRenderer::Bounds() const {
  if (points.size() < 2 || !material.sprite) return std::nullopt;
  Rect bounds{points[0], points[0]};
  for (Vec2 point : points) bounds = bounds.Union({point, point});
  // A stretched band needs only half the width on either side. The box is grown before it is
  // mapped, because the width is in the units of the points.
  return PointsToLocal().Bounds(bounds.Grown(material.width));
}

void LineRenderer::Paint(const Painter& painter) {
  const Painter inPoints = painter.Within(PointsToLocal());
  material.spacing > 0 ? Stamp(inPoints) : Stretch(inPoints);
}

void LineRenderer::Stamp(const Painter& painter) const {
  const Vec2 size = material.sprite->size * (material.width / material.sprite->size.y);
  const Rect stamp = Rect::AroundPivot(size);
  // The row looks the same after moving by one `spacing`, so the remainder is enough to make it
  // march.
  auto next = static_cast<float>(std::fmod(Time::Now() * material.speed, material.spacing));
  for (size_t i = 1; i < points.size(); ++i) {
    const Painter segment = painter.Within(Along(points[i - 1], points[i]));
    const float length = Distance(points[i - 1], points[i]);
    for (; next <= length; next += material.spacing) {
      const Vec2 at{next, 0};
      segment.Draw(material.sprite, {stamp.min + at, stamp.max + at}, material.color);
    }
    // Carries the rest over the corner, to keep the interval along the whole line. With spacing 2
    // and segments of 5 and 4, stamps from 0 fall at 0, 2 and 4; `next` is 6, becomes 1, and the
    // second segment gets 1 and 3.
    next -= length;
  }
}

void LineRenderer::Stretch(const Painter& painter) const {
  const float half = material.width / 2;
  for (size_t i = 1; i < points.size(); ++i) {
    const Rect band{{0, -half}, {Distance(points[i - 1], points[i]), half}};
    painter.Within(Along(points[i - 1], points[i])).Draw(material.sprite, band, material.color);
  }
}

}  // namespace fp

/*
 * Cuts a route into straight pieces and adds up their lengths, so that At can find a point by
 * distance travelled and not by knot.
 */
#include "engine/animation/path.h"

#include <algorithm>

namespace fp {
namespace {

// Between b and c.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  return b +
         0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

Path::Path(const std::vector<Vec2>& points, PathType type, int resolution) {
  // A repeated point would make the curve tie a loop.
  std::vector<Vec2> knots{points.empty() ? Vec2{} : points.front()};
  for (Vec2 point : points) {
    if (Distance(point, knots.back()) > 1e-4f) knots.push_back(point);
  }

  const int last = static_cast<int>(knots.size()) - 1;
  const int pieces = type == PathType::CatmullRom ? std::max(resolution, 1) : 1;
  for (int i = 0; i < last; ++i) {
    for (int piece = 0; piece < pieces; ++piece) {
      // An end knot serves as its own missing neighbour. With one piece, t is 0 and the knot
      // itself is stored.
      points_.push_back(CatmullRom(knots[std::max(i - 1, 0)], knots[i], knots[i + 1],
                                   knots[std::min(i + 2, last)],
                                   static_cast<float>(piece) / pieces));
    }
  }
  // Each piece stores only its start, so the end is added here: three knots at resolution 10 give
  // 21 points. It also means that there is at least one point, even for empty input.
  points_.push_back(knots.back());

  distances_.push_back(0);
  for (size_t i = 1; i < points_.size(); ++i) {
    distances_.push_back(distances_.back() + Distance(points_[i - 1], points_[i]));
  }
}

Vec2 Path::At(float fraction) const {
  const float distance = std::max(fraction, 0.f) * Length();
  // The first distance is 0, so `next` is at least 1, and the piece found has a length above zero
  // to divide by. From the full length on, the route's end is returned.
  const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
  if (next == points_.size()) return points_.back();
  return Lerp(points_[next - 1], points_[next],
              (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]));
}

}  // namespace fp

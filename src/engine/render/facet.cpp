/*
 * Turns a quad into facets that a frame buffer can be filled from row by row. Cut first settles
 * the ink, giving up the picture where a single texel colour fills the part used, then builds one
 * facet or two triangles. The constructor works out the edges, the rows and the texel steps once,
 * clipped, so that Paint only reads them and can be called for separate bands of rows.
 */
#include "engine/render/facet.h"

#include <cstring>

namespace fp {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The first pixel whose centre is not before `position`, kept within the limits.
int PixelFrom(float position, int least, int most) {
  // Rounds the centre up: 2.5 gives pixel 2, 2.6 gives pixel 3. The negated test also sends a NaN
  // to `least`, before the cast to int.
  const float centre = position - 0.5f;
  if (!(centre > least)) return least;
  if (centre >= most) return most;
  const int whole = static_cast<int>(centre);
  return whole + (whole < centre);
}

// Less a half, so that whole numbers fall on the centres of texels.
Vec2 TexelOf(const Vertex& vertex, const PictureView& picture) {
  return vertex.uv * Vec2{picture.width, picture.height} - 0.5f;
}

// The diagonals of a parallelogram share their middle, so opposite corners have equal sums.
bool IsParallelogram(const Quad& quad) {
  const auto& [a, b, c, d] = quad;
  return Distance(a.position + c.position, b.position + d.position) < 0.01f &&
         Distance(a.uv + c.uv, b.uv + d.uv) < 1e-5f;
}

// Masks and grounds are one colour stretched wide, and need no filtering.
Ink InkOf(const Quad& quad, const PictureView& picture) {
  Rect texels{TexelOf(quad[0], picture), TexelOf(quad[0], picture)};
  for (const Vertex& vertex : quad) {
    texels = texels.Union({TexelOf(vertex, picture), TexelOf(vertex, picture)});
  }
  // Takes in both neighbours that filtering would blend: texels from 3.2 to 5.2 give 3 to 6.
  const int left = PixelFrom(texels.min.x - 0.5f, 0, picture.width - 1);
  const int right = PixelFrom(texels.max.x + 0.5f, 0, picture.width - 1);
  const int top = PixelFrom(texels.min.y - 0.5f, 0, picture.height - 1);
  const int bottom = PixelFrom(texels.max.y + 0.5f, 0, picture.height - 1);
  const auto at = [&](int x, int y) { return &picture.rgba[(y * picture.width + x) * 4]; };

  Ink ink{picture, quad[0].color};
  // From the middle, since a sprite's rim is seldom of that colour.
  const uint8_t* middle = at((left + right) / 2, (top + bottom) / 2);
  const bool tooThinToFilter = picture.width < 2 || picture.height < 2;
  for (int y = top; y <= bottom && !tooThinToFilter; ++y) {
    for (int x = left; x <= right; ++x) {
      if (std::memcmp(at(x, y), middle, 4) != 0) return ink;
    }
  }
  ink.picture = {};
  // Premultiplied, as the picture's colours would be.
  for (int i = 0; i < 3; ++i) ink.color[i] = (ink.color[i] * middle[i] * middle[3] + 32512) / 65025;
  ink.color[3] = (ink.color[3] * middle[3] + 127) / 255;
  return ink;
}

}  // namespace

void Facet::Cut(const Quad& quad, const PictureView& picture, const Rect& clip,
                std::vector<Facet>& facets) {
  const Ink ink = InkOf(quad, picture);
  if (ink.color == ColorBytes{}) return;
  const auto add = [&](std::span<const Vertex> corners) {
    const Vec2 first = corners[0].position;
    // The constructor divides by this same cross product, so slivers must stop here.
    if (std::abs(Cross(corners[1].position - first, corners[2].position - first)) > 1e-3f) {
      facets.push_back(Facet(corners, picture, ink, clip));
    }
  };
  if (IsParallelogram(quad)) return add(quad);
  add(std::array{quad[0], quad[1], quad[2]});
  add(std::array{quad[0], quad[2], quad[3]});
}

Facet::Facet(std::span<const Vertex> corners, const PictureView& picture, const Ink& ink,
             const Rect& clip)
    : left_(clip.min.x),
      right_(clip.max.x),
      ink_(ink),
      corner_(corners[0].position),
      cornerTexel_(TexelOf(corners[0], picture)) {
  float top = corner_.y, bottom = corner_.y;
  for (size_t i = 0; i < corners.size(); ++i) {
    Vec2 from = corners[i].position, to = corners[(i + 1) % corners.size()].position;
    // Always downwards, so that two facets round a shared edge alike.
    if (from.y > to.y) std::swap(from, to);
    // Level edges, and a triangle's fourth, stay zero, and Paint skips them since no row is both
    // below 0 and above it.
    if (from.y < to.y) edges_[i] = {from, to.y, (to.x - from.x) / (to.y - from.y)};
    top = std::min(top, from.y);
    bottom = std::max(bottom, to.y);
  }
  top_ = PixelFrom(top, clip.min.y, clip.max.y);
  bottom_ = PixelFrom(bottom, clip.min.y, clip.max.y);

  const Vec2 a = corners[1].position - corner_, b = corners[2].position - corner_;
  const Vec2 texelsA = TexelOf(corners[1], picture) - cornerTexel_;
  const Vec2 texelsB = TexelOf(corners[2], picture) - cornerTexel_;
  // Solves for the steps that lead from the first corner to the texels of the next two. With a =
  // (10, 0), b = (10, 20) and texels (5, 0), (5, 10), they are (0.5, 0) and (0, 0.5).
  texelsPerX_ = (texelsA * b.y - texelsB * a.y) / Cross(a, b);
  texelsPerY_ = (texelsB * a.x - texelsA * b.x) / Cross(a, b);
}

void Facet::Paint(FrameBuffer& frame, int top, int bottom) const {
  for (int row = std::max(top, top_); row < std::min(bottom, bottom_); ++row) {
    const float y = row + 0.5f;
    // Starts inside out, so a row that no edge crosses gets no pixels.
    float from = right_, to = left_;
    for (const Edge& edge : edges_) {
      if (y < edge.top.y || y >= edge.bottom) continue;
      const float x = edge.top.x + (y - edge.top.y) * edge.slope;
      from = std::min(from, x);
      to = std::max(to, x);
    }
    // Edges at 2.3 and 6.5 give pixels 2 to 5; a neighbour starting at 6.5 takes pixel 6.
    const int first = PixelFrom(from, left_, right_), count = PixelFrom(to, left_, right_) - first;
    if (count <= 0) continue;
    const Vec2 texel =
        cornerTexel_ + texelsPerX_ * (first + 0.5f - corner_.x) + texelsPerY_ * (y - corner_.y);
    PaintSpan(ink_, texel, texel + texelsPerX_ * (count - 1.f), frame.Row(row) + first, count);
  }
}

}  // namespace fp

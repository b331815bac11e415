/*
 * Draws a textured quad through SDL either as one rectangle copy or as a grid of smaller quads.
 * DrawIfUpright returns false, having drawn nothing, for a quad that is turned, skewed or of
 * several colours; Subdivided can cut such a quad into parts. The first way runs each axis by
 * itself through Snap, which crops to the clip and rounds to whole pixels and texels. The second
 * interpolates the corners of its grid with Between and leaves the drawing to the caller.
 */
#include "engine/render/software_quads.h"

#include <SDL.h>

#include <algorithm>

namespace fp {
namespace {

constexpr float kLongestEdge = 256;
// How far a rectangle may reach beyond the clip: SDL scales all of it before it clips.
constexpr float kClipMargin = 64;

bool Near(float a, float b) { return std::abs(a - b) < 0.01f; }

// One axis of a rectangle. Both ends are rounded, so neighbours meet without a seam.
struct Span {
  // An axis with no pixels has nothing to draw, and DrawIfUpright stops there.
  int pixel = 0, pixels = 0, texel = 0, texels = 0;
  bool flipped = false;
};

Span Snap(float from, float to, float texelFrom, float texelTo, float clipFrom, float clipTo) {
  // Both ranges turn together, so pixels ascend and mirroring shows only in the texels: pixels 100
  // to 0 with texels 0 to 50 become pixels 0 to 100 with texels 50 to 0, which is flipped.
  if (from > to) std::swap(from, to), std::swap(texelFrom, texelTo);
  Span span{.flipped = texelFrom > texelTo};
  if (to <= clipFrom || from >= clipTo || Near(from, to)) return span;

  // Cropped at whole texels, so that what remains keeps its place.
  const float pixelsPerTexel = (to - from) / (texelTo - texelFrom);
  // Pixels -100 to 100 showing texels 0 to 50 have 4 pixels a texel. With the clip starting at 0,
  // 25 texels are cut, and the span begins at pixel 0 and texel 25. When flipped, pixelsPerTexel
  // is negative and the texel moves the other way.
  const auto crop = [&](float& end, float& texel, float excess, float inwards) {
    const float texels = std::floor(std::max(excess, 0.f) / std::abs(pixelsPerTexel));
    if (texels < 1) return;
    end += inwards * texels * std::abs(pixelsPerTexel);
    texel += inwards * std::copysign(texels, pixelsPerTexel);
  };
  crop(from, texelFrom, clipFrom - from, 1);
  crop(to, texelTo, to - clipTo, -1);

  // The nudge keeps rounding errors from sending the two sides of a seam different ways.
  const auto whole = [](float value) { return static_cast<int>(std::floor(value + 0.51f)); };
  // Cropping leaves less than one texel of overhang, so the margin only matters where a texel is
  // wider than that many pixels.
  span.pixel = whole(std::max(from, clipFrom - kClipMargin));
  span.pixels = whole(std::min(to, clipTo + kClipMargin)) - span.pixel;
  const auto [low, high] = std::minmax(texelFrom, texelTo);
  span.texel = whole(low);
  span.texels = whole(high) - span.texel;
  // A sliver still needs a source: 3.2 and 3.4 both round to 3, so texel 3 alone is taken.
  if (span.texels == 0) span.texel = static_cast<int>(low), span.texels = 1;
  return span;
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  Vertex vertex{Lerp(a.position, b.position, t), {}, Lerp(a.uv, b.uv, t)};
  for (int i = 0; i < 4; ++i) vertex.color[i] = std::lround(Lerp<float>(a.color[i], b.color[i], t));
  return vertex;
}

}  // namespace

bool DrawIfUpright(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad,
                   const Rect& clip) {
  const auto& [a, b, c, d] = quad;
  const bool upright = Near(a.position.y, b.position.y) && Near(c.position.y, d.position.y) &&
                       Near(a.position.x, d.position.x) && Near(b.position.x, c.position.x) &&
                       a.uv.y == b.uv.y && c.uv.y == d.uv.y && a.uv.x == d.uv.x && b.uv.x == c.uv.x;
  // A copy has one colour modulation for all of it, so differing corners cannot be shown this way.
  if (!upright || a.color != b.color || a.color != c.color || a.color != d.color) return false;

  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const Span x =
      Snap(a.position.x, c.position.x, a.uv.x * width, c.uv.x * width, clip.min.x, clip.max.x);
  const Span y =
      Snap(a.position.y, c.position.y, a.uv.y * height, c.uv.y * height, clip.min.y, clip.max.y);
  // Nothing is visible, so the quad is done; false would ask for it to be drawn another way.
  if (x.pixels <= 0 || y.pixels <= 0) return true;

  const SDL_Rect source{x.texel, y.texel, x.texels, y.texels};
  const SDL_Rect target{x.pixel, y.pixel, x.pixels, y.pixels};
  const int flip = (x.flipped ? SDL_FLIP_HORIZONTAL : 0) | (y.flipped ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(texture, a.color[0], a.color[1], a.color[2]);
  SDL_SetTextureAlphaMod(texture, a.color[3]);
  SDL_RenderCopyEx(renderer, texture, &source, &target, 0, nullptr,
                   static_cast<SDL_RendererFlip>(flip));
  // The modulation stays with the texture, and would tint whatever is drawn from it next.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

std::vector<Quad> Subdivided(const Quad& quad, const Rect& clip) {
  const auto cuts = [&](int a, int b, int c, int d) {
    const float longest = std::max(Distance(quad[a].position, quad[b].position),
                                   Distance(quad[c].position, quad[d].position));
    // From 1 to 101 parts: an edge of 600 pixels gives 600 / 256 = 2.3, hence 3 parts of 200.
    return 1 + static_cast<int>(std::fmin(longest / kLongestEdge, 100));
  };
  // The longer of two opposite edges decides for both, which keeps the grid regular.
  const int columns = cuts(0, 1, 3, 2), rows = cuts(0, 3, 1, 2);
  // Neighbouring parts compute a shared corner from the same column and row, so it comes out
  // identical and no gap opens.
  const auto at = [&](int column, int row) {
    const float across = static_cast<float>(column) / columns;
    return Between(Between(quad[0], quad[1], across), Between(quad[3], quad[2], across),
                   static_cast<float>(row) / rows);
  };

  std::vector<Quad> parts;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Quad part{at(column, row), at(column + 1, row), at(column + 1, row + 1),
                      at(column, row + 1)};
      Rect bounds{part[0].position, part[0].position};
      for (const Vertex& vertex : part) bounds = bounds.Union({vertex.position, vertex.position});
      if (bounds.Overlaps(clip)) parts.push_back(part);
    }
  }
  return parts;
}

}  // namespace fp

// A frame as textured quads in screen pixels, gathered into as few batches as the order allows.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"

namespace fp {

enum class Blend { Normal, Additive };

using ColorBytes = std::array<uint8_t, 4>;  // red, green, blue, alpha
ColorBytes ToBytes(Color color);
// With red, green and blue already multiplied by alpha. An additive colour has no alpha left, so
// that it covers nothing: one way of blending does both, and their quads can share a draw call.
ColorBytes ToPremultipliedBytes(Color color, Blend blend);

struct Vertex {
  Vec2 position;     // y up
  ColorBytes color;  // premultiplied
  Vec2 uv;
};

// Corners in turn: bottom left, bottom right, top right, top left. All have one colour.
using Quad = std::array<Vertex, 4>;

class DrawList {
 public:
  // One draw call. Textures are drawn as if their colours were premultiplied by alpha.
  struct Batch {
    std::shared_ptr<Texture> texture;
    Rect clip;
    std::vector<Quad> quads;
    std::vector<Rect> quadBounds;
    Rect bounds;
  };

  void Clear();
  // Joins the latest batch of its kind unless that would put it under something it overlaps.
  void Add(const std::shared_ptr<Texture>& texture, const Rect& clip, const Quad& quad);
  std::span<const Batch> Batches() const { return {batches_.data(), used_}; }

  // Pixels of the final picture to a screen pixel, so that text can be rasterised to match.
  float density = 1;

 private:
  // Those beyond `used_` only keep the memory of their quads, and hold on to no texture, which may
  // be a large one that is no longer drawn.
  std::vector<Batch> batches_;
  size_t used_ = 0;
};

// From screen pixels to those of a window or a picture, which count from the top left.
struct PixelMapping {
  Vec2 origin;  // where the screen's bottom left corner goes
  float scale;
  Vec2 size;

  Vec2 Map(Vec2 point) const { return origin + Vec2{point.x, -point.y} * scale; }
  Quad Map(Quad quad) const;
  // In whole pixels, and within `size`.
  Rect Clip(const Rect& clip) const;
};

// What a renderer draws with: the list, seen from the renderer's own coordinates. A copy with
// another transform, tint or blend draws into the same list.
struct Painter {
  DrawList* list;
  Affine toScreen;
  Rect clip;
  Color tint;
  Blend blend = Blend::Normal;

  Painter Within(const Affine& inner) const { return {list, toScreen * inner, clip, tint, blend}; }

  // Stretched over `rect`.
  void Draw(const Sprite& sprite, const Rect& rect, Color color = kWhite) const;
  void Draw(const std::shared_ptr<Texture>& texture, const Rect& uv, const Rect& rect,
            Color color) const;
  // Any four corners, in the order of Quad.
  void DrawQuad(const std::shared_ptr<Texture>& texture, const std::array<Vec2, 4>& corners,
                const std::array<Vec2, 4>& uvs, Color color) const;
};

}  // namespace fp

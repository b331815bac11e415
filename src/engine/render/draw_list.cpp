/*
 * Collects quads into batches that share a texture and a clip, to save draw calls. Painter turns
 * rectangles into quads in screen space with premultiplied colours, and DrawList::Add picks a
 * batch for each without changing what covers what. PixelMapping converts quads and clips to the
 * pixels of the target.
 */
#include "engine/render/draw_list.h"

#include <bit>

namespace fp {
namespace {

// Further back a match is rare, and looking costs more than the draw call it would save.
constexpr size_t kBatchesToLookBack = 12;

Rect BoundsOf(const Quad& quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const Vertex& vertex : quad) bounds = bounds.Union({vertex.position, vertex.position});
  return bounds;
}

bool Overlaps(const DrawList::Batch& batch, const Rect& bounds) {
  // The bounds of the whole batch rule out most of the work before the quads are tested one by
  // one, the newest first.
  return batch.bounds.Overlaps(bounds) &&
         std::any_of(batch.quadBounds.rbegin(), batch.quadBounds.rend(),
                     [&](const Rect& other) { return other.Overlaps(bounds); });
}

uint32_t ToByte(float component) {
  // Adding 0.5 rounds to the nearest: 0.5 becomes 128, and 1.2 is cut to 255.
  return static_cast<int>(std::min(std::max(component, 0.f), 1.f) * 255 + 0.5f);
}

}  // namespace

ColorBytes ToPremultipliedBytes(Color color, Blend blend) {
  // Clamped first, as a colour of straight bytes would be.
  const float alpha = std::min(std::max(color.a, 0.f), 1.f);
  const auto times = [alpha](float component) { return std::min(component, 1.f) * alpha; };
  // With an alpha of 0, premultiplied blending adds the colour and keeps the background whole. Red
  // at alpha 0.5 gives the bytes 128, 0, 0 and then 128 for Normal, or 0 otherwise.
  return ToBytes(
      {times(color.r), times(color.g), times(color.b), blend == Blend::Normal ? alpha : 0});
}

ColorBytes ToBytes(Color color) {
  // Put together in a register: four bytes stored singly and read back as one stall the processor.
  static_assert(std::endian::native == std::endian::little);
  return std::bit_cast<ColorBytes>(ToByte(color.r) | ToByte(color.g) << 8 | ToByte(color.b) << 16 |
                                   ToByte(color.a) << 24);
}

void DrawList::Clear() {
  // Lets go of the textures but keeps the batches and their storage for reuse. Entries from used_
  // on are spare.
  for (size_t index = 0; index < used_; ++index) batches_[index].texture.reset();
  used_ = 0;
}

void DrawList::Add(const std::shared_ptr<Texture>& texture, const Rect& clip, const Quad& quad) {
  const Rect bounds = BoundsOf(quad);
  if (!bounds.Overlaps(clip)) return;

  const auto suits = [&](const Batch& batch) {
    return batch.texture == texture && batch.clip == clip;
  };
  // The further back it goes, the more of what is drawn over it can join older batches too.
  size_t earliest = used_ - std::min(used_, kBatchesToLookBack);
  while (earliest < used_ && !suits(batches_[earliest])) ++earliest;
  Batch* home = nullptr;
  // Goes from the newest batch back and settles on the oldest suitable one it can reach. It stops
  // at a batch that the quad overlaps, since the quad must be drawn after that; the batch itself
  // may still take it, as quads within one keep their order. With batches of textures 1 and 2, a
  // quad of texture 1 joins the first unless it overlaps the second, and then opens a third.
  for (size_t index = used_; index-- > earliest;) {
    Batch& batch = batches_[index];
    if (suits(batch)) home = &batch;
    if (index == earliest || Overlaps(batch, bounds)) break;
  }
  if (!home) {
    if (used_ == batches_.size()) batches_.emplace_back();
    home = &batches_[used_++];
    home->texture = texture;
    home->clip = clip;
    home->bounds = bounds;
    // A reused batch still holds the quads from before Clear.
    home->quads.clear();
    home->quadBounds.clear();
  }
  home->quads.push_back(quad);
  home->quadBounds.push_back(bounds);
  home->bounds = home->bounds.Union(bounds);
}

Quad PixelMapping::Map(Quad quad) const {
  for (Vertex& vertex : quad) vertex.position = Map(vertex.position);
  return quad;
}

Rect PixelMapping::Clip(const Rect& clip) const {
  const auto whole = [this](float x, float y) {
    const Vec2 pixel = Map({x, y});
    return Vec2{std::round(pixel.x), std::round(pixel.y)};
  };
  // The y values swap because mapping turns the axis over: the top of the clip becomes the smaller
  // pixel row. The intersection keeps the result inside the target.
  return Rect{whole(clip.min.x, clip.max.y), whole(clip.max.x, clip.min.y)}.Intersection(
      {{}, size});
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, Color color) const {
  if (sprite) Draw(sprite->texture, sprite->uv, rect, color);
}

void Painter::Draw(const std::shared_ptr<Texture>& texture, const Rect& uv, const Rect& rect,
                   Color color) const {
  // The corners start at the rectangle's bottom left, which takes the larger v, since texture rows
  // run downwards.
  DrawQuad(texture, {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}},
           {Vec2{uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}, uv.min}, color);
}

void Painter::DrawQuad(const std::shared_ptr<Texture>& texture, const std::array<Vec2, 4>& corners,
                       const std::array<Vec2, 4>& uvs, Color color) const {
  const ColorBytes bytes = ToPremultipliedBytes(color * tint, blend);
  // Four zero bytes would change no pixel. Opaque black in Normal is not caught here, as its alpha
  // byte is 255.
  if (bytes == ColorBytes{}) return;
  Quad quad;
  for (size_t i = 0; i < quad.size(); ++i) quad[i] = {toScreen * corners[i], bytes, uvs[i]};
  list->Add(texture, clip, quad);
}

}  // namespace fp

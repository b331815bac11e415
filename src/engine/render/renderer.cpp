/*
 * Passes a renderer's own look on to its Paint, and draws single sprites.
 */
#include "engine/render/renderer.h"

namespace fp {

void Renderer::Draw(const Painter& painter) {
  if (color.a <= 0) return;
  // The colour multiplies the tint from above, so fading a parent fades this too; the blend
  // replaces the painter's.
  Paint({painter.list, painter.toScreen, painter.clip, painter.tint * color, blend});
}

SpriteRenderer::SpriteRenderer(Sprite sprite, std::optional<int> order)
    : sprite(std::move(sprite)) {
  // A member of the base class, so it cannot stand in the initialiser list.
  sortingOrder = order;
}

std::optional<Rect> SpriteRenderer::Bounds() const {
  if (!sprite) return std::nullopt;
  return Rect::AroundPivot(sprite->size / kPixelsPerUnit, sprite->pivot);
}

void SpriteRenderer::Paint(const Painter& painter) {
  if (sprite) painter.Draw(sprite, *Bounds());
}

}  // namespace fp

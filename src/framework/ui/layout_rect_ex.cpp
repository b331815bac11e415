/*
 * Sizes a rectangle against its parent and tests points against its place on the screen. The four
 * edge setters differ only in the edge and share that they hand to KeepShare.
 */
#include "framework/ui/layout_rect_ex.h"

#include "engine/render/stage.h"

namespace fp {
namespace {

// `edge` is the middle of an edge, in fractions of the parent.
void KeepShare(GameObject& rect, Vec2 edge, Vec2 share) {
  // Stretched first, so that the size read next is the parent's.
  LayoutRectEx::setFullSize(rect);
  const Vec2 size = rect.Size() * share;
  const bool sideways = edge.y == 0.5f;
  // For the left edge, {0, 0.5}, the anchors become {0, 0} and {0, 1}: the height goes on
  // following the parent, while the width stays as measured here.
  const Vec2 along = sideways ? Vec2{0, 0.5f} : Vec2{0.5f, 0};
  rect.SetAnchors(edge - along, edge + along).SetPivot(edge).SetSize(size);
}

}  // namespace

void LayoutRectEx::setFullSize(GameObject& rect) { rect.SetPivot({0.5f, 0.5f}).Stretch(); }

void LayoutRectEx::setSizeFromLeft(GameObject& rect, float rate) {
  KeepShare(rect, {0, 0.5f}, {rate, 1});
}

void LayoutRectEx::setSizeFromRight(GameObject& rect, float rate) {
  KeepShare(rect, {1, 0.5f}, {rate, 1});
}

void LayoutRectEx::setSizeFromTop(GameObject& rect, float rate) {
  KeepShare(rect, {0.5f, 1}, {1, rate});
}

void LayoutRectEx::setSizeFromBottom(GameObject& rect, float rate) {
  KeepShare(rect, {0.5f, 0}, {1, rate});
}

void LayoutRectEx::setOffset(GameObject& rect, float left, float top, float right, float bottom) {
  // With left 10 and right 30, x runs from 10 to -30: a size delta of -40 and, for a middle pivot,
  // a position of -10.
  const Rect offsets{{left, bottom}, {-right, -top}};
  rect.SetSizeDelta(offsets.Size()).SetAnchoredPosition(offsets.At(rect.Pivot()));
}

Rect LayoutRectEx::getScreenRect(const GameObject& rect) { return Stage::ScreenRect(rect); }

bool LayoutRectEx::inScreenRect(const GameObject& rect, Vec2 screenPoint) {
  return getScreenRect(rect).Contains(screenPoint);
}

bool LayoutRectEx::inScreenRect(const GameObject& rect, const GameObject& other) {
  const Rect inner = getScreenRect(other);
  return inScreenRect(rect, inner.min) && inScreenRect(rect, inner.max);
}

}  // namespace fp

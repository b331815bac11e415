// Ways to size and place an object's layout rectangle.
#pragma once

#include "engine/scene/game_object.h"

namespace fp {

struct LayoutRectEx {
  static Vec2 getSize(const GameObject& rect) { return rect.Size(); }
  // The pivot stays where it is.
  static void setSize(GameObject& rect, Vec2 newSize) { rect.SetSize(newSize); }
  static void setFullSize(GameObject& rect);

  // The share `rate` of the parent, along that edge.
  static void setSizeFromLeft(GameObject& rect, float rate);
  static void setSizeFromRight(GameObject& rect, float rate);
  static void setSizeFromTop(GameObject& rect, float rate);
  static void setSizeFromBottom(GameObject& rect, float rate);

  // How far each edge lies inside the anchors.
  static void setOffset(GameObject& rect, float left, float top, float right, float bottom);

  static Rect getScreenRect(const GameObject& rect);
  static bool inScreenRect(const GameObject& rect, Vec2 screenPoint);
  // The whole of `other`.
  static bool inScreenRect(const GameObject& rect, const GameObject& other);
};

}  // namespace fp

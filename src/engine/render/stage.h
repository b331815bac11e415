// The scene as the player sees it. Drawing, the pointer and the driver all go by this one view.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace fp {

class Stage {
 public:
  // A visual on the screen. Valid until the scene next changes.
  struct Item {
    Visual* visual;
    Placement placement;
    Affine toScreen;  // from its object's coordinates
    Rect bounds;      // on the screen, after clipping

    bool Covers(Vec2 screenPoint) const;
  };

  // Back to front. The second form looks at one tree only, even one that is kept off stage.
  static std::vector<Item> Visible();
  static std::vector<Item> Visible(GameObject& root);

  // Adds to the list.
  static void Draw(DrawList& list) { Draw(Visible(), list); }
  static void Draw(const std::vector<Item>& items, DrawList& list);

  // Through whichever camera sees the object.
  static Affine WorldToScreen(const GameObject& object);
  static Vec2 ScreenPosition(const GameObject& object);
  static Rect ScreenRect(const GameObject& object);

 private:
  static std::vector<Item> Gather(const std::vector<GameObject*>& roots);
  static void Gather(GameObject& object, Placement placement, std::vector<Item>& items);
};

}  // namespace fp

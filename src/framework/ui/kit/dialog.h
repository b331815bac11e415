// The frames of windows and pages.
#pragma once

#include "framework/ui/kit/controls.h"
#include "framework/ui/ui_window_base.h"

namespace fp::kit {

// Marks a panel that fills the screen and is a screen of its own, such as a level's result. While
// one shows, a mask that dims hides what lies behind it wholly, so that the panel's texts do not
// read through those of the window or page in front.
class WholeScreen : public Component {
 public:
  static bool AnyShown() { return shown_ > 0; }

 private:
  void OnEnable() override { ++shown_; }
  void OnDisable() override { --shown_; }

  static inline int shown_ = 0;
};

// Fills the parent, dims what lies behind and keeps the pointer from it. With a darkness of 0 it
// only blocks.
GameObject& Mask(GameObject& parent, std::string name = "Mask", float darkness = 0.72f);

// Gives a window its layer, canvas, mask and content root, and returns the root, which fills the
// screen.
GameObject& Window(UIWindowBase& window, UIType layer);
// The same with a mask that neither dims nor blocks, for bars and banners.
GameObject& Overlay(UIWindowBase& window, UIType layer);

// Cream in a wooden frame. It converts to the object that holds its contents, whose origin is the
// frame's middle. Keep them 44 units from the edges, and 90 from the top under a title.
class Dialog {
 public:
  Dialog(UIWindowBase& window, UIType layer, Vec2 size);
  // For pages and panels that are not windows.
  Dialog(GameObject& parent, Vec2 size, std::string name = "Dialog");

  GameObject& Body() const { return *body_; }
  operator GameObject&() const { return *body_; }
  float Top() const { return body_->Size().y / 2; }
  float Bottom() const { return -Top(); }

  // On a ribbon across the top.
  Text& Title(std::string name = "Title", std::string text = {});
  // On the right edge, under the ribbon's end.
  Control Close(std::string name = "CloseButton");

 private:
  Ref<GameObject> body_;
};

}  // namespace fp::kit

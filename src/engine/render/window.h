// The desktop window. It shows the screen as large as it fits, drawn afresh at that size, and
// turns the mouse, the keys and the fingers into Input.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/draw_list.h"

union SDL_Event;

namespace fp {

class Window {
 public:
  // `strip` is extra room below the screen, in screen pixels: y from -strip to 0. Throws when
  // there is no display.
  Window(const std::string& title, float strip);
  ~Window();

  // A baked sprite that has a page to itself.
  void SetIcon(const Sprite& icon);

  // Feeds Input with what has happened since the last call. False once the player has closed it.
  bool PollEvents();
  // Shows whatever `draw` adds to the list.
  void Present(const std::function<void(DrawList&)>& draw);

  // These hear first of each press, on the screen or off it, and of the back key. True keeps it
  // from the game.
  std::function<bool(Vec2 screenPoint)> interceptPress;
  std::function<bool()> interceptBack;

 private:
  struct Native;

  // Where the screen lies in the window's pixels, which count from the top left.
  struct Fit {
    float scale;
    Vec2 origin;  // of the screen: its bottom left corner
  };

  Vec2 PixelSize() const;
  Fit CurrentFit() const;
  // From fractions of the window.
  Vec2 ToScreen(Vec2 fraction) const;
  Vec2 MouseToScreen(int x, int y) const;
  void Handle(const SDL_Event& event);
  void Press(Vec2 point);
  void PressKey(const SDL_Event& event);
  void Touch(const SDL_Event& event);

  Vec2 content_;  // the screen and the strip
  std::unique_ptr<Native> native_;
  DrawList list_;
  bool held_ = false;
};

}  // namespace fp

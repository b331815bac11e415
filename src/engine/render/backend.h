// Shows draw lists in a window, through the GPU or without one.
#pragma once

#include <memory>

#include "engine/render/draw_list.h"

struct SDL_Window;

namespace fp {

class Backend {
 public:
  // The faster of the two on this machine, unless SDL_RENDER_DRIVER in the environment names
  // "software" or one of SDL's GPU drivers. The window must outlive it.
  static std::unique_ptr<Backend> For(SDL_Window* window);
  virtual ~Backend() = default;

  virtual Vec2 PixelSize() const = 0;
  // `origin` is the whole pixel of the window, from its top left, where the screen's bottom left
  // corner goes. The list's density is the scale.
  virtual void Present(const DrawList& list, Vec2 origin, Color ground) = 0;
  // After the GPU has lost its textures.
  virtual void Reset() {}
};

}  // namespace fp

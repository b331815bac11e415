// Turns draw lists into pixels through an SDL renderer, on the GPU or without one.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"

namespace fp {

class Backend {
 public:
  // The renderer must outlive it.
  explicit Backend(SDL_Renderer* renderer);

  // `origin` is the whole pixel of the target, from its top left, where the screen's bottom left
  // corner goes. The list's density is the scale.
  void Draw(const DrawList& list, Vec2 origin);
  // After the renderer has lost its textures.
  void Reset() { textures_.Clear(); }

 private:
  void DrawTriangles(SDL_Texture* texture, const std::vector<Quad>& quads);

  SDL_Renderer* renderer_;
  bool software_;
  TextureCache textures_;
  std::vector<Quad> quads_;  // one batch, in the target's pixels
  std::vector<int> indices_;
};

}  // namespace fp

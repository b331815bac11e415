// The renderer's copies of textures: made when first drawn, dropped when no longer used.
#pragma once

#include <cstdint>
#include <map>

#include "engine/render/sprite.h"
#include "engine/system/memory.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace fp {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Null, and an error in the log, for a file that cannot be read.
  SDL_Texture* Get(const std::shared_ptr<Texture>& texture);
  // Marks a texture as needed in this frame, so that making room for another spares it.
  void Keep(const std::shared_ptr<Texture>& texture);
  void EndFrame();
  void Clear() { copies_.clear(); }

 private:
  struct Copy {
    std::shared_ptr<SDL_Texture> texture;
    size_t bytes = 0;
    MemoryCharge charge;
    int revision = 0;
    uint64_t lastFrame = 0;
  };

  void Load(const Texture& texture, Copy& copy);
  void KeepWithinBudget();

  SDL_Renderer* renderer_;
  std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> copies_;
  uint64_t frame_ = 1;
};

}  // namespace fp

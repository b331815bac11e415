// Draws through an SDL renderer: one call for each batch, with the textures premultiplied by alpha.
#pragma once

#include "engine/render/backend.h"
#include "engine/render/page.h"
#include "engine/render/texture_cache.h"
#include "engine/system/memory.h"
#include "engine/system/sdl.h"

namespace fp {

class GpuBackend : public Backend {
 public:
  explicit GpuBackend(SdlPtr<SDL_Renderer> renderer);

  Vec2 PixelSize() const override;
  void Present(const DrawList& list, Vec2 origin, Color ground) override;
  void Reset() override { textures_.Clear(); }

 private:
  struct Copy {
    SdlPtr<SDL_Texture> texture;
    MemoryCharge charge;
  };

  size_t Upload(const PictureView& picture, Copy& copy);
  void Draw(const DrawList::Batch& batch, const PixelMapping& mapping);

  SdlPtr<SDL_Renderer> renderer_;
  TextureCache<Copy> textures_;
  std::vector<Quad> quads_;  // one batch, in the window's pixels
  std::vector<int> indices_;
  std::vector<uint8_t> premultiplied_;  // a texture on its way up
};

}  // namespace fp

// A picture as an SDL surface, for the engine's own calls into SDL.
#pragma once

#include "engine/render/picture.h"
#include "engine/system/sdl.h"

namespace fp {

// For reading only; it shares the picture's pixels.
inline SdlPtr<SDL_Surface> SurfaceOver(const Picture& picture) {
  return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()),
                                                picture.width, picture.height, 32,
                                                picture.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace fp

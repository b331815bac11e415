// Ownership and error checks for SDL's objects. Only the engine's own source files include this.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace fp {

struct SdlDeleter {
  void operator()(SDL_RWops* stream) const { SDL_FreeRW(stream); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Both throw SDL's own account of a failure.
inline void Check(int status) {
  if (status < 0) throw std::runtime_error(SDL_GetError());
}
template <class T>
SdlPtr<T> Own(T* made) {
  Check(made ? 0 : -1);
  return SdlPtr<T>(made);
}

}  // namespace fp

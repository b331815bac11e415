/*
 * Converts between encoded files and plain RGBA pixels. Decode and ReadPage both copy the pixels
 * into the Picture, which then depends on neither the input bytes nor the mapped page, while
 * EncodePng collects what SDL_image writes in a string.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>

#include "engine/render/page.h"
#include "engine/render/picture_surface.h"

namespace fp {
namespace {

// A stream that appends whatever is written to it to `bytes`.
SdlPtr<SDL_RWops> AppendingTo(std::string& bytes) {
  SdlPtr<SDL_RWops> stream = Own(SDL_AllocRW());
  // The stream only borrows the string, which must outlive it.
  stream->hidden.unknown.data1 = &bytes;
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL counts objects here, not bytes; the full count means success.
    return count;
  };
  return stream;
}

}  // namespace

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  // Reads the caller's bytes in place. The two tests below put the stream back where it was, so
  // the loader starts at the beginning.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // Pictures also come from the network, so the library's other decoders stay out of reach.
  const SdlPtr<SDL_Surface> decoded(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                                    : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                                        : nullptr);
  SDL_RWclose(stream);
  if (!decoded) return std::nullopt;

  // RGBA32 is red, green, blue, alpha in memory on any machine, and its rows have no padding, so
  // one block copy takes them all.
  const auto surface = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
  return Picture{surface->w, surface->h, {pixels, pixels + size_t{4} * surface->w * surface->h}};
}

Picture Picture::ReadPage(const std::string& file) {
  const Page page(file);
  const PictureView& view = page.View();
  return {view.width, view.height, {view.rgba, view.rgba + view.Bytes()}};
}

std::string Picture::EncodePng() const {
  std::string bytes;
  // Both temporaries live to the end of this statement. The stream belongs to its SdlPtr, so
  // SDL_image must not free it as well.
  Check(IMG_SavePNG_RW(SurfaceOver(*this).get(), AppendingTo(bytes).get(), /*freedst=*/0));
  return bytes;
}

}  // namespace fp

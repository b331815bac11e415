/*
 * Keeps SDL textures for the engine's textures and renews one when its revision changes. Get
 * stamps a copy with the current frame and loads it if need be; Load makes room within the budget
 * before creating a texture, then uploads in bands. EndFrame drops dead and idle copies and
 * advances the frame count by which age is measured.
 */
#include "engine/render/texture_cache.h"

#include <SDL_image.h>

#include "engine/system/log.h"
#include "engine/system/sdl.h"

namespace fp {
namespace {

// What the present frame draws may exceed the budget; nothing else does.
constexpr size_t kBudgetBytes = 64 << 20;
constexpr uint64_t kIdleFrames = 60 * 60;
// The format that every renderer, the software one above all, handles fastest.
constexpr uint32_t kFormat = SDL_PIXELFORMAT_ARGB8888;

SdlPtr<SDL_Surface> PixelsOf(const Texture& texture) {
  if (texture.file.empty()) return SurfaceOver(texture.pixels);
  SdlPtr<SDL_Surface> surface = Own(IMG_Load(texture.file.c_str()));
  // Upload converts 32-bit pixels band by band, so only other depths need a whole converted page.
  if (surface->format->BytesPerPixel == 4) return surface;
  return Own(SDL_ConvertSurfaceFormat(surface.get(), kFormat, 0));
}

// Converts a band at a time, to spare the memory of one more whole page.
void Upload(const SDL_Surface& from, SDL_Texture* to) {
  constexpr int kBandHeight = 64;
  std::vector<uint32_t> band(static_cast<size_t>(from.w) * kBandHeight);
  for (int top = 0; top < from.h; top += kBandHeight) {
    // A height of 150 gives bands of 64, 64 and 22 rows.
    const SDL_Rect rect{0, top, from.w, std::min(kBandHeight, from.h - top)};
    Check(SDL_ConvertPixels(rect.w, rect.h, from.format->format,
                            static_cast<const uint8_t*>(from.pixels) + top * from.pitch, from.pitch,
                            kFormat, band.data(), from.w * 4));
    Check(SDL_UpdateTexture(to, &rect, band.data(), from.w * 4));
  }
}

}  // namespace

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& texture) {
  const auto [entry, isNew] = copies_.try_emplace(texture);
  Copy& copy = entry->second;
  // Set before loading, because KeepWithinBudget spares copies of this frame; otherwise it could
  // erase the one being loaded.
  copy.lastFrame = frame_;
  if (isNew || copy.revision != texture->revision) {
    // Set before loading as well, so a failed load is not tried again until the revision changes.
    copy.revision = texture->revision;
    Guarded([&] { Load(*texture, copy); }, "Cannot load the texture " + texture->file + ": ");
  }
  return copy.texture.get();
}

void TextureCache::Keep(const std::shared_ptr<Texture>& texture) {
  if (const auto entry = copies_.find(texture); entry != copies_.end()) {
    entry->second.lastFrame = frame_;
  }
}

void TextureCache::EndFrame() {
  std::erase_if(copies_, [this](const auto& entry) {
    return entry.first.expired() || frame_ - entry.second.lastFrame > kIdleFrames;
  });
  ++frame_;
}

void TextureCache::Load(const Texture& texture, Copy& copy) {
  const SdlPtr<SDL_Surface> pixels = PixelsOf(texture);
  int width = 0, height = 0;
  if (copy.texture) SDL_QueryTexture(copy.texture.get(), nullptr, nullptr, &width, &height);
  // A texture of the same size is reused and only refilled. Without one, width and height are
  // still 0 and differ.
  if (width != pixels->w || height != pixels->h) {
    // Recorded first, so that the budget counts the newcomer: four pages of 2048 by 2048 take 16
    // MiB each and just fit, and a fifth pushes out the least recently used.
    copy.bytes = size_t{4} * pixels->w * pixels->h;
    copy.charge = MemoryCharge(static_cast<int64_t>(copy.bytes));
    KeepWithinBudget();
    copy.texture =
        Own(SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h));
    SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
  }
  Upload(*pixels, copy.texture.get());
}

void TextureCache::KeepWithinBudget() {
  size_t total = 0;
  for (const auto& [texture, copy] : copies_) total += copy.bytes;
  while (total > kBudgetBytes) {
    const auto oldest = std::ranges::min_element(
        copies_, {}, [](const auto& entry) { return entry.second.lastFrame; });
    // If even the oldest copy belongs to this frame, all do, and the budget gives way.
    if (oldest->second.lastFrame == frame_) return;
    total -= oldest->second.bytes;
    copies_.erase(oldest);
  }
}

}  // namespace fp

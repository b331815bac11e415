#include "engine/render/snapshot.h"

#include "engine/render/backend.h"
#include "engine/render/stage.h"
#include "engine/system/device.h"
#include "engine/system/sdl.h"

namespace fp {
namespace {

// The software renderer has no fractions of a pixel, so it draws larger and that is averaged down.
constexpr int kSupersampling = 2;

Picture AveragedDown(const SDL_Surface& large) {
  Picture picture{large.w / kSupersampling, large.h / kSupersampling};
  picture.rgba.reserve(size_t{4} * picture.width * picture.height);
  constexpr int kSamples = kSupersampling * kSupersampling;
  const auto* pixels = static_cast<const uint32_t*>(large.pixels);
  for (int y = 0; y < large.h; y += kSupersampling) {
    for (int x = 0; x < large.w; x += kSupersampling) {
      for (const int shift : {16, 8, 0}) {
        int sum = kSamples / 2;
        for (int i = 0; i < kSamples; ++i) {
          sum += pixels[(y + i / kSupersampling) * large.w + x + i % kSupersampling] >> shift & 255;
        }
        picture.rgba.push_back(sum / kSamples);
      }
      picture.rgba.push_back(255);
    }
  }
  return picture;
}

}  // namespace

Picture TakeSnapshot() {
  return TakeSnapshot(Screen::width, Screen::height, [](DrawList& list) { Stage::Draw(list); });
}

Picture TakeSnapshot(int width, int height, const std::function<void(DrawList&)>& draw) {
  DrawList list;
  list.density = kSupersampling;
  draw(list);

  const auto target = Own(SDL_CreateRGBSurfaceWithFormat(
      0, width * kSupersampling, height * kSupersampling, 32, SDL_PIXELFORMAT_XRGB8888));
  const auto renderer = Own(SDL_CreateSoftwareRenderer(target.get()));
  Backend backend(renderer.get());
  backend.Draw(list, {0, target->h});
  Check(SDL_RenderFlush(renderer.get()));
  return AveragedDown(*target);
}

}  // namespace fp

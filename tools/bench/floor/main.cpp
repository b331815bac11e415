// The benchmark's unit: a bare SDL loop that draws a full-screen picture and 250 sprites with the
// software renderer. It runs for as many frames as its argument says and prints a line of JSON.

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "bench/timing.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr int kSprites = 250, kSpriteSide = 64;

// Calls pixelAt(x, y) once for each pixel, row by row, and uploads the result; the pitch is 4
// bytes a pixel.
template <class PixelAt>
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, PixelAt pixelAt) {
  std::vector<uint32_t> pixels(width * height);
  for (int i = 0; i < width * height; ++i) pixels[i] = pixelAt(i % width, i / width);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  return texture;
}

// Opaque, with red growing to the right and green downwards. They reach 719 / 4 = 179 and 1279 / 6
// = 213, so neither spills into the next channel.
uint32_t Sky(int x, int y) { return 0xff000080u | x / 4 << 16 | y / 6 << 8; }

// Cover is 1 inside the disc and falls to 0 over its last pixel, which gives a soft edge: at a
// distance of 31.5 from the centre it is 0.5 and alpha is 127.
uint32_t Ball(int x, int y) {
  constexpr float kRadius = kSpriteSide / 2;
  const float cover = std::clamp(kRadius - std::hypot(x - kRadius, y - kRadius), 0.f, 1.f);
  return static_cast<uint32_t>(cover * 255) << 24 | 0xf00000 | x * 3 << 8 | y * 3;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace fp::bench;
  // Text that is not a number counts as 0 and is raised to 1, so there is at least one cost for
  // the median.
  const int frames = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 1;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  // A window that could not be made also ends up here, since SDL makes no renderer without one.
  if (!renderer) {
    std::fprintf(stderr, "flinderpop-bench-floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Texture* sky = MakeTexture(renderer, kWidth, kHeight, Sky);
  SDL_Texture* ball = MakeTexture(renderer, kSpriteSide, kSpriteSide, Ball);
  SDL_SetTextureBlendMode(ball, SDL_BLENDMODE_BLEND);

  double firstFrameAt = 0;
  std::vector<double> costs;
  for (int frame = 0; frame < frames; ++frame) {
    const double before = ThreadTime();
    SDL_PumpEvents();
    SDL_RenderCopy(renderer, sky, nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
      // The place depends only on the sprite and the frame, so runs draw the same pictures. The
      // remainder keeps sprites inside the window: sprite 10 in frame 0 is at 670 % 656 = 14 and
      // 1310 % 1216 = 94.
      const SDL_Rect place{(i * 67 + frame) % (kWidth - kSpriteSide),
                           (i * 131 + frame) % (kHeight - kSpriteSide), kSpriteSide, kSpriteSide};
      SDL_RenderCopy(renderer, ball, nullptr, &place);
    }
    SDL_RenderPresent(renderer);
    // Covers event handling, drawing and presenting, but not the making of the textures.
    costs.push_back(ThreadTime() - before);
    if (frame == 0) firstFrameAt = WallTime();
  }
  std::printf("{\"first_frame_at\": %f, \"frame\": %f}\n", firstFrameAt, Median(costs));
  SDL_DestroyRenderer(renderer);
  SDL_Quit();
}

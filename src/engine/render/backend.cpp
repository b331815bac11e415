#include "engine/render/backend.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <string_view>

#include "engine/render/gpu_backend.h"
#include "engine/render/software_renderer.h"
#include "engine/system/files.h"
#include "engine/system/sdl.h"

namespace fp {
namespace {

constexpr const char* kGpuDevices[] = {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
// OpenGL on the processor, which is several times slower and larger than our own renderer.
constexpr std::string_view kImitations[] = {"llvmpipe", "softpipe", "Software Rasterizer"};

class SoftwareBackend : public Backend {
 public:
  explicit SoftwareBackend(SDL_Window* window) : window_(window) {
    // X11 takes pixels as they are; left to itself, SDL would send them through OpenGL.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
  }

  Vec2 PixelSize() const override { return {Surface().w, Surface().h}; }

  void Present(const DrawList& list, Vec2 origin, Color ground) override {
    SDL_Surface& surface = Surface();
    frame_.Resize(surface.w, surface.h);
    renderer_.Draw(list, origin, ground, frame_);
    Check(SDL_ConvertPixels(surface.w, surface.h, SDL_PIXELFORMAT_XRGB8888, frame_.Row(0),
                            frame_.Stride() * 4, surface.format->format, surface.pixels,
                            surface.pitch));
    SDL_UpdateWindowSurface(window_);
  }

 private:
  // The window makes a new one whenever its size has changed.
  SDL_Surface& Surface() const {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    Check(surface ? 0 : -1);
    return *surface;
  }

  SDL_Window* window_;
  SoftwareRenderer renderer_;
  FrameBuffer frame_;
};

// Of the OpenGL context that has just been made.
bool IsImitation() {
  const auto getString =
      reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  return name && std::ranges::any_of(kImitations, [&](std::string_view imitation) {
           return std::string_view(name).find(imitation) != std::string_view::npos;
         });
}

SdlPtr<SDL_Renderer> OpenGpu(SDL_Window* window) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // Merely asking OpenGL would load the imitation, so a machine without a device is not asked.
  const bool worthTrying = asked ? asked != std::string_view("software")
                                 : std::ranges::any_of(kGpuDevices, Files::Exists);
  if (!worthTrying) return nullptr;
  SdlPtr<SDL_Renderer> renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (renderer && !asked && IsImitation()) return nullptr;
  return renderer;
}

}  // namespace

std::unique_ptr<Backend> Backend::For(SDL_Window* window) {
  if (auto gpu = OpenGpu(window)) return std::make_unique<GpuBackend>(std::move(gpu));
  Log::Info("Drawing without a GPU");
  return std::make_unique<SoftwareBackend>(window);
}

}  // namespace fp

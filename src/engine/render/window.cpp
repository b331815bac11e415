/*
 * Opens an SDL window, shows a draw list in it and turns SDL events into Input. PollEvents drains
 * SDL's queue through Handle, while Present fills the list and passes it to the backend. Drawing
 * and pointer positions share CurrentFit, worked out anew at each use, so a resize needs no
 * handling of its own.
 */
#include "engine/render/window.h"

#include <map>
#include <utility>

#include "engine/render/backend.h"
#include "engine/render/picture_surface.h"
#include "engine/system/device.h"
#include "engine/system/input.h"
#include "engine/system/log.h"
#include "engine/system/sdl.h"

namespace fp {
namespace {

constexpr Color kLetterbox = Rgb(0x140833);
constexpr float kShareOfSmallDisplay = 0.92f;  // leaves room for the title bar
constexpr int kSmallestSide = 160;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},  {SDLK_AC_BACK, Key::Back},   {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_F3, Key::F3},
};

struct VideoSystem {
  VideoSystem() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself, SDL falls back on a display that nobody can see.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0 ||
        (!SDL_getenv("SDL_VIDEODRIVER") &&
         SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))) {
      throw std::runtime_error("there is no display to open the window on");
    }
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

float ScaleToFit(Vec2 content, Vec2 room) {
  return std::min(room.x / content.x, room.y / content.y);
}

// Shrinks a window that would not fit. A wanted 1000 by 2000 on a usable 1920 by 1000 fits at 0.5,
// so it opens at 0.46 of its size, 460 by 920. If the display's bounds cannot be read, the wanted
// size stands.
SdlPtr<SDL_Window> OpenWindow(const std::string& title, Vec2 size) {
  if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
    const float fitting = ScaleToFit(size, {display.w, display.h});
    if (fitting < 1) size *= fitting * kShareOfSmallDisplay;
  }
  auto window = Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::lround(size.x), std::lround(size.y),
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
  return window;
}

}  // namespace

struct Window::Native {
  Native(const std::string& title, Vec2 size)
      : window(OpenWindow(title, size)), backend(Backend::For(window.get())) {}

  // Destroyed in reverse order: the backend goes before its window, and the window before SDL's
  // video system.
  VideoSystem video;
  SdlPtr<SDL_Window> window;
  std::unique_ptr<Backend> backend;
  std::map<SDL_FingerID, Vec2> fingers;
};

// The window is sized from content_, which must therefore stay declared before native_.
Window::Window(const std::string& title, float strip)
    : content_(Screen::Size() + Vec2{0, strip}),
      native_(std::make_unique<Native>(title, content_)) {}

Window::~Window() = default;

void Window::SetIcon(const Sprite& icon) {
  if (!icon) return;
  Guarded([&] {
    const Picture page = Picture::ReadPage(icon->texture->file);
    SDL_SetWindowIcon(native_->window.get(), SurfaceOver(page).get());
  });
}

bool Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    Handle(event);
  }
  return true;
}

void Window::Present(const std::function<void(DrawList&)>& draw) {
  if (SDL_GetWindowFlags(native_->window.get()) & SDL_WINDOW_MINIMIZED) return;
  const Fit fit = CurrentFit();
  list_.Clear();
  // Window pixels per screen unit, set before the callback runs so that it is there to read.
  list_.density = fit.scale;
  draw(list_);
  native_->backend->Present(list_, fit.origin, kLetterbox);
}

Vec2 Window::PixelSize() const { return native_->backend->PixelSize(); }

// With a 100 by 200 screen, a strip of 20 and 300 by 440 pixels, the scale is min(3, 2) = 2, the
// margin is (50, 0) and the origin (50, 400). The strip takes the 40 pixels below that.
Window::Fit Window::CurrentFit() const {
  const Vec2 pixels = PixelSize();
  const float scale = ScaleToFit(content_, pixels);
  const Vec2 margin = (pixels - content_ * scale) / 2.f;
  return {scale, {std::round(margin.x), std::round(margin.y + Screen::height * scale)}};
}

// Undoes the fit and turns y upwards. The result is not clamped, so points in the margins or the
// strip fall outside the screen.
Vec2 Window::ToScreen(Vec2 fraction) const {
  const Fit fit = CurrentFit();
  return (fraction * PixelSize() - fit.origin) * Vec2{1, -1} / fit.scale;
}

// SDL gives the mouse in window units, which on a high-density display are not pixels; dividing by
// the window's size in the same units avoids mixing them.
Vec2 Window::MouseToScreen(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(native_->window.get(), &width, &height);
  return ToScreen(Vec2{x, y} / Vec2{width, height});
}

void Window::Press(Vec2 point) {
  if (interceptPress && interceptPress(point)) return;
  // A press in the margins or the strip is not fed, and held_ then keeps its release from Input as
  // well.
  held_ = Rect{{0, 0}, Screen::Size()}.Contains(point);
  if (held_) Input::FeedPress(point);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        Press(MouseToScreen(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // The exchange lets one fed press give one release, even when the button comes up off the
      // screen.
      if (event.button.button == SDL_BUTTON_LEFT && std::exchange(held_, false)) {
        Input::FeedRelease(MouseToScreen(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      Input::FeedMove(MouseToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      Input::FeedWheel(event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
      PressKey(event);
      break;
    case SDL_TEXTINPUT:
      Input::FeedText(event.text.text);
      break;
    // SDL also reports the first finger as the mouse.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      Touch(event);
      break;
    case SDL_RENDER_DEVICE_RESET:
      native_->backend->Reset();
      break;
  }
}

void Window::PressKey(const SDL_Event& event) {
  for (const auto& [code, key] : kKeys) {
    // Holding a key down feeds it once, except Backspace, which goes on repeating.
    if (code != event.key.keysym.sym || (event.key.repeat && key != Key::Backspace)) continue;
    if (key == Key::Back && interceptBack && interceptBack()) continue;
    Input::FeedKey(key);
  }
}

void Window::Touch(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad
  // Finger positions arrive as fractions already. A lifted finger is stored and then erased, so
  // Input gets just those still down, and an empty list after the last.
  native_->fingers[touch.fingerId] = ToScreen({touch.x, touch.y});
  if (event.type == SDL_FINGERUP) native_->fingers.erase(touch.fingerId);

  std::vector<Vec2> positions;
  for (const auto& [id, position] : native_->fingers) positions.push_back(position);
  Input::FeedFingers(std::move(positions));
}

}  // namespace fp

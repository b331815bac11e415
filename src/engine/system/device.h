// What the game may know of the machine it runs on. The launcher fills it in before the start.
#pragma once

#include <string>

#include "engine/math/vector.h"

namespace fp {

enum class RuntimePlatform { Android, IPhone, Editor, WindowsEditor };

struct Device {
  // The development environment, where there is no host.
  static bool IsEditor() {
    return platform == RuntimePlatform::Editor || platform == RuntimePlatform::WindowsEditor;
  }

  static inline RuntimePlatform platform = RuntimePlatform::Android;
  static inline std::string persistentDataPath;
  static inline std::string temporaryCachePath;
  static inline std::string systemLanguage = "English";
  static inline std::string appVersion = "1.0.0";
  static inline int targetFrameRate = 60;
};

// The phone's screen. Screen positions are pixels from its bottom left corner.
struct Screen {
  static Vec2 Size() { return {width, height}; }

  // Pixels to a canvas unit: the largest at which 720 by 1280 units still fit.
  static float CanvasScale() { return std::fmin(width / 720.f, height / 1280.f); }
  // 720 units wide, except on a screen squatter than 9:16, where it is 1280 high and wider.
  static Vec2 CanvasSize() { return Size() / CanvasScale(); }

  static inline int width = 720, height = 1280;
};

}  // namespace fp

// One clip sounding on the device, until the voice is destroyed. Only AudioSource uses it.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace fp {

class Voice {
 public:
  struct Level {
    float volume = 1;
    float pan = 0;  // -1 is left, 1 is right

    bool operator==(const Level&) const = default;
  };

  // Empty when the device is closed or cannot decode the clip.
  static std::unique_ptr<Voice> Start(AudioClip& clip, bool loop, Level level);

  Voice() = default;
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  virtual ~Voice() = default;

  virtual void SetLevel(Level level) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace fp

// What the audio service remembers about clips by name: which are loaded, and when each last
// played.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace fp {

class AudioClips {
 public:
  // Empty, after a line in the log, when there is no such clip.
  static std::shared_ptr<AudioClip> GetAudioClip(const std::string& name);
  // The repeat guard: false when the clip has only just been played; otherwise notes the time.
  static bool AcceptPlay(const std::string& name);

 private:
  static inline std::map<std::string, std::weak_ptr<AudioClip>> dClips;
  static inline std::map<std::string, double> dPlayeTime;
};

}  // namespace fp

#include "framework/core/audio/audio_clips.h"

#include "engine/system/log.h"
#include "engine/system/time.h"

namespace fp {
namespace {

constexpr double kRepeatGuardSeconds = 0.051;
// The mirror's sound may be left out of a build.
constexpr std::string_view kOptionalClip = "b_jingxiang";

}  // namespace

std::shared_ptr<AudioClip> AudioClips::GetAudioClip(const std::string& name) {
  const auto cached = dClips.find(name);
  const bool wasLoaded = cached != dClips.end();
  if (wasLoaded && !cached->second.expired()) return cached->second.lock();

  const std::shared_ptr<AudioClip> clip = AudioClip::Load("Audio/" + name);
  if (clip) {
    dClips[name] = clip;
  } else if (wasLoaded || name != kOptionalClip) {
    Log::Write(wasLoaded ? Log::Level::Error : Log::Level::Info, "Can not find AudioClip:" + name);
  }
  return clip;
}

bool AudioClips::AcceptPlay(const std::string& name) {
  const auto [last, isFirst] = dPlayeTime.try_emplace(name);
  if (!isFirst && Time::UnscaledNow() - last->second < kRepeatGuardSeconds) return false;
  last->second = Time::UnscaledNow();
  return true;
}

}  // namespace fp

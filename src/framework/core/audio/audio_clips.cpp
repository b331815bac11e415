/*
 * Loads clips on demand and limits how soon one may repeat. The cache holds weak references, so a
 * clip lives only while something else holds it, and is loaded again afterwards.
 */
#include "framework/core/audio/audio_clips.h"

#include "engine/system/diagnostics.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "framework/core/resource_manager.h"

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

  const std::string path = "Audio/" + name;
  if (const auto clip = ResourceManager::Load<std::shared_ptr<AudioClip>>(path)) {
    dClips[name] = *clip;
    return *clip;
  }
  // A clip that was loaded once and now fails is an error, even the optional one.
  if (wasLoaded || name != kOptionalClip) {
    Diagnostics::Missing(path);
    Log::Write(wasLoaded ? Log::Level::Error : Log::Level::Info, "Can not find AudioClip:" + name);
  }
  return nullptr;
}

bool AudioClips::AcceptPlay(const std::string& name) {
  const auto [last, isFirst] = dPlayeTime.try_emplace(name);
  // A refused play does not move the time: after a play at 0 ms, one at 30 ms is refused and one
  // at 60 ms accepted.
  if (!isFirst && Time::UnscaledNow() - last->second < kRepeatGuardSeconds) return false;
  last->second = Time::UnscaledNow();
  return true;
}

}  // namespace fp

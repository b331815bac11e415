#include "framework/core/audio/volume_fade_data.h"

#include <utility>

namespace fp {

bool VolumeFadeData::Step(float seconds) {
  if (fadeType == VolumeFadeType::FadeIn) return FadeIn(seconds);
  if (fadeType == VolumeFadeType::FadeOut) return FadeOut(seconds);
  return FadeOut2In(seconds);
}

bool VolumeFadeData::FadeIn(float seconds) {
  const float target = au->GetMaxRealVolume();
  tempVolume += 2 * target / fadeTime * seconds;
  const bool ended = au->assetName.empty() || tempVolume >= target;
  au->SetVolume(ended ? target : tempVolume);
  return ended;
}

bool VolumeFadeData::FadeOut(float seconds) {
  const float target = au->GetMaxRealVolume();
  // Muted on the way down, the fade would have no speed left to end with.
  tempVolume = target > 0 ? tempVolume - target / fadeTime * seconds : 0;
  const bool ended = au->assetName.empty() || tempVolume <= 0;
  // A very short fade overshoots by far, and a fade-in that follows starts from here.
  if (ended) tempVolume = 0;
  au->SetVolume(tempVolume);
  return ended;
}

bool VolumeFadeData::FadeOut2In(float seconds) {
  switch (fadeState) {
    case VolumeFadeStateType::FadeOut:
      if (!FadeOut(seconds)) break;
      fadeState = VolumeFadeStateType::Delay;
      // Taken, so that a fade which replaces this one cannot start the clip a second time.
      if (const FadeCallBack callBack = std::exchange(fadeOutCompleteCallBack, nullptr)) {
        callBack(*au);
      }
      // The callback starts the next clip at full volume, which would be heard as a blip.
      au->SetVolume(0);
      break;
    case VolumeFadeStateType::Delay:
      delayTime -= seconds;
      if (delayTime <= 0) fadeState = VolumeFadeStateType::FadeIn;
      break;
    case VolumeFadeStateType::FadeIn:
      if (FadeIn(seconds)) fadeState = VolumeFadeStateType::Complete;
      break;
    case VolumeFadeStateType::Complete:
      break;
  }
  return fadeState == VolumeFadeStateType::Complete;
}

}  // namespace fp

// One running fade of a source's volume.
#pragma once

#include <functional>

#include "framework/core/audio/audio_asset.h"

namespace fp {

enum class VolumeFadeType { FadeIn, FadeOut, FadeOut2In };
enum class VolumeFadeStateType { FadeIn, FadeOut, Delay, Complete };

using FadeCallBack = std::function<void(AudioAsset&)>;

class VolumeFadeData {
 public:
  AudioAssetPtr au;
  float fadeTime = 0;    // seconds for a full fade-out; a fade-in takes half
  float tempVolume = 0;  // the running volume
  float delayTime = 0;   // the silence in the middle of a FadeOut2In
  VolumeFadeType fadeType = VolumeFadeType::FadeIn;
  VolumeFadeStateType fadeState = VolumeFadeStateType::FadeIn;
  FadeCallBack fadeCompleteCallBack;
  FadeCallBack fadeOutCompleteCallBack;

  // This and the steps below are true when their fade has ended.
  bool Step(float seconds);

 private:
  bool FadeIn(float seconds);
  bool FadeOut(float seconds);
  bool FadeOut2In(float seconds);
};

}  // namespace fp

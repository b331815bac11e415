// One audio source with the audio service's bookkeeping. It is safe to use after the source is
// gone.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"

namespace fp {

enum class AudioPlayState { Playing, Pause, Stop };

class AudioAsset {
 public:
  Ref<AudioSource> audioSource;
  std::string assetName;  // the clip last given to the source

  // The volume of its group, music or effects, already multiplied by the master volume.
  void SetTotleVolume(float volume);
  void SetVolumeScale(float scale);
  float GetMaxRealVolume() const { return totleVolume * volumeScale; }
  void ResetVolume() { SetVolume(GetMaxRealVolume()); }
  // The source's own volume, which fades move.
  float Volume() const { return audioSource ? audioSource->Volume() : 0; }
  void SetVolume(float volume);

  bool IsPlay() const { return audioSource && audioSource->IsPlaying(); }
  AudioPlayState PlayState() const { return playState; }
  void SetPlayState(AudioPlayState state) { playState = state; }
  // Notices that the source has fallen silent or is gone.
  void CheckState();

  void Play(float delay = 0);
  void Pause();
  void Stop();
  void DestroySource();

 private:
  float totleVolume = 1, volumeScale = 1;
  AudioPlayState playState = AudioPlayState::Stop;
};

// Shared, because a fade may outlast the asset's place in its player.
using AudioAssetPtr = std::shared_ptr<AudioAsset>;

}  // namespace fp

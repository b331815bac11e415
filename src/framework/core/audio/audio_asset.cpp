/*
 * Keeps a source's play state and volume in step with the calls made on it, checking first that
 * the source still exists.
 */
#include "framework/core/audio/audio_asset.h"

#include <algorithm>

namespace fp {

void AudioAsset::SetTotleVolume(float volume) {
  totleVolume = volume;
  ResetVolume();
}

void AudioAsset::SetVolumeScale(float scale) {
  // The scale can only lower the group's volume: 0.4 with a scale of 0.5 gives 0.2.
  volumeScale = std::clamp(scale, 0.f, 1.f);
  ResetVolume();
}

void AudioAsset::SetVolume(float volume) {
  if (audioSource) audioSource->SetVolume(volume);
}

void AudioAsset::CheckState() {
  // A paused source is not playing either; without this exception a pool would take it for free.
  if (!audioSource || (!IsPlay() && playState != AudioPlayState::Pause)) {
    playState = AudioPlayState::Stop;
  }
}

void AudioAsset::Play(float delay) {
  if (!audioSource || !audioSource->Clip()) return;
  audioSource->Play(delay);
  playState = AudioPlayState::Playing;
}

void AudioAsset::Pause() {
  if (!IsPlay()) return;
  audioSource->Pause();
  playState = AudioPlayState::Pause;
}

void AudioAsset::Stop() {
  if (audioSource) audioSource->Stop();
  playState = AudioPlayState::Stop;
}

void AudioAsset::DestroySource() {
  if (audioSource) Destroy(*audioSource);
}

}  // namespace fp

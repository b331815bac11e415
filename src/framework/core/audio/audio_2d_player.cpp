/*
 * Plays music and effects that have no place in the world. Each music channel keeps one asset,
 * made when it is first used, while effects share a pool. The methods here pick the asset; fades,
 * clips and reuse are left to the base class.
 */
#include "framework/core/audio/audio_2d_player.h"

namespace fp {

void Audio2DPlayer::SetMusicVolume(float volume) {
  // The base keeps the volume for assets made later; those that exist must be told one by one.
  AudioPlayerBase::SetMusicVolume(volume);
  for (const auto& [channel, au] : bgMusicDic) au->SetTotleVolume(volume);
}

void Audio2DPlayer::SetSFXVolume(float volume) {
  AudioPlayerBase::SetSFXVolume(volume);
  for (const AudioAssetPtr& au : sfxList) au->SetTotleVolume(volume);
}

void Audio2DPlayer::PlayMusic(int channel, const std::string& name, bool isLoop, float volumeScale,
                              float delay, float fadeTime) {
  AudioAssetPtr& au = bgMusicDic[channel];
  if (!au) au = CreateAudioAsset(host_->gameObject(), /*is3D=*/false, /*isMusic=*/true);
  PlayMusicControl(au, name, isLoop, volumeScale, delay, fadeTime);
}

void Audio2DPlayer::PauseMusic(int channel, bool isPause, float fadeTime) {
  // The check matters because operator[] would add a null asset for an unused channel, and the
  // loops over the channels dereference each entry.
  if (bgMusicDic.contains(channel)) PauseMusicControl(bgMusicDic[channel], isPause, fadeTime);
}

void Audio2DPlayer::PauseMusicAll(bool isPause, float fadeTime) {
  for (const auto& [channel, au] : bgMusicDic) PauseMusicControl(au, isPause, fadeTime);
}

void Audio2DPlayer::StopMusic(int channel, float fadeTime) {
  if (bgMusicDic.contains(channel)) StopMusicControl(bgMusicDic[channel], fadeTime);
}

void Audio2DPlayer::PlaySFX(const std::string& name, bool nowPlay, float volumeScale, float delay) {
  PlayClip(GetEmptyAudioAssetFromSFXList(), name, /*isLoop=*/false, volumeScale, delay, nowPlay);
}

AudioAsset& Audio2DPlayer::GetEmptyAudioAssetFromSFXList() {
  return TakeFromPool(sfxList, host_->gameObject(), /*is3D=*/false);
}

}  // namespace fp

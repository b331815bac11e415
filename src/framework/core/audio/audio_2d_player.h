// The player of everything that is heard alike everywhere. Its sources are on the host's object.
#pragma once

#include "framework/core/audio/audio_player_base.h"

namespace fp {

class Audio2DPlayer : public AudioPlayerBase {
 public:
  using AudioPlayerBase::AudioPlayerBase;

  void SetMusicVolume(float volume) override;
  void SetSFXVolume(float volume) override;

  void PlayMusic(int channel, const std::string& name, bool isLoop, float volumeScale, float delay,
                 float fadeTime);
  void PauseMusic(int channel, bool isPause, float fadeTime);
  void PauseMusicAll(bool isPause, float fadeTime);
  void StopMusic(int channel, float fadeTime);
  // There is no fade time to choose: StopChannels() uses AudioPlayManager::kFadeTime.
  void StopMusicAll() { StopChannels(bgMusicDic); }

  void PlaySFX(const std::string& name, bool nowPlay, float volumeScale, float delay);
  void PauseSFXAll(bool isPause) { PausePool(sfxList, isPause); }
  // The manager's clean-up calls this, so between two clean-ups the pool may exceed its limit.
  void ClearMoreAudioAsset() { TrimPool(sfxList); }

 private:
  AudioAsset& GetEmptyAudioAssetFromSFXList();

  // By channel number. Entries are not removed, so a stopped channel keeps its source for the next
  // clip.
  Channels bgMusicDic;
  Pool sfxList;
};

}  // namespace fp

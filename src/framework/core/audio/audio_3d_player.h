// The player of sound that comes from somewhere. Each owner object has its own channels and pool.
#pragma once

#include <unordered_map>

#include "framework/core/audio/audio_player_base.h"

namespace fp {

class Audio3DPlayer : public AudioPlayerBase {
 public:
  using AudioPlayerBase::AudioPlayerBase;

  void SetMusicVolume(float volume) override;
  void SetSFXVolume(float volume) override;

  void PlayMusic(Ref<GameObject> owner, const std::string& name, int channel, bool isLoop,
                 float volumeScale, float delay, float fadeTime);
  void PauseMusic(Ref<GameObject> owner, int channel, bool isPause, float fadeTime);
  void PauseMusicAll(bool isPause, float fadeTime);
  void StopMusic(Ref<GameObject> owner, int channel, float fadeTime);
  void StopMusicOneAll(Ref<GameObject> owner);
  void StopMusicAll();
  // Releasing destroys the owner's sources and forgets the owner.
  void ReleaseMusic(Ref<GameObject> owner);
  void ReleaseMusicAll();

  void PlaySFX(GameObject& owner, const std::string& name, float volumeScale, float delay);
  void PlaySFX(Vec2 position, const std::string& name, float volumeScale, float delay);
  void PauseSFXAll(bool isPause);
  void ReleaseSFX(Ref<GameObject> owner);
  void ReleaseSFXAll();

  // Forgets the owners that have been destroyed.
  void ClearDestroyObjectData();

 private:
  // Empty when the owner has never played on the channel.
  AudioAssetPtr FindChannel(Ref<GameObject> owner, int channel) const;

  std::unordered_map<Ref<GameObject>, Channels> bgMusicDic;
  std::unordered_map<Ref<GameObject>, Pool> sfxDic;
};

}  // namespace fp

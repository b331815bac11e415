// What the plain and the positional player have in common: the rules for a music channel, for a
// pool of effect sources, and the fades.
#pragma once

#include <map>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "framework/core/audio/volume_fade_data.h"

namespace fp {

class AudioPlayerBase {
 public:
  explicit AudioPlayerBase(Component& host) : host_(host) {}
  virtual ~AudioPlayerBase() = default;

  // Both are already multiplied by the master volume.
  virtual void SetMusicVolume(float volume) { musicVolume = volume; }
  virtual void SetSFXVolume(float volume) { sfxVolume = volume; }
  void SetMaxSFXAudioAssetNum(int max);

  void UpdateFade();

 protected:
  using Channels = std::map<int, AudioAssetPtr>;
  using Pool = std::vector<AudioAssetPtr>;

  AudioAssetPtr CreateAudioAsset(GameObject& owner, bool is3D, bool isMusic) const;
  static void PlayClip(AudioAsset& au, const std::string& name, bool isLoop, float volumeScale,
                       float delay, bool nowPlay = false);

  void PlayMusicControl(const AudioAssetPtr& au, const std::string& name, bool isLoop,
                        float volumeScale, float delay, float fadeTime);
  void PauseMusicControl(const AudioAssetPtr& au, bool isPause, float fadeTime);
  void StopMusicControl(const AudioAssetPtr& au, float fadeTime);
  void StopChannels(const Channels& channels);

  // The first stopped source of the pool, or a new one on `owner`.
  AudioAsset& TakeFromPool(Pool& pool, GameObject& owner, bool is3D) const;
  static void PausePool(const Pool& pool, bool isPause);
  // Destroys stopped sources while the pool is over its size.
  void TrimPool(Pool& pool) const;

  Ref<Component> host_;

 private:
  void AddFade(const AudioAssetPtr& au, VolumeFadeType fadeType, float fadeTime, float delay,
               FadeCallBack fadeCompleteCallBack = {}, FadeCallBack fadeOutCompleteCallBack = {});
  // Calls now what the source's running fade would have called later.
  void SettleFade(const AudioAssetPtr& au);
  VolumeFadeData* FindFade(const AudioAssetPtr& au);
  VolumeFadeData& RegisterFade();

  int maxSFXAudioAssetNum = 10;
  float musicVolume = 1, sfxVolume = 1;
  // At most one for each source, in the order they began, so that runs repeat.
  std::vector<std::unique_ptr<VolumeFadeData>> fadeData;
  std::queue<std::unique_ptr<VolumeFadeData>> catcheData;  // spare records
};

}  // namespace fp

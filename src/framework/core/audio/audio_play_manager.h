// The game's audio service: music on numbered channels, effects from a pool of sources, and the
// three stored volumes. Clips are named by their path under "Audio/". Before Init it is silent.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace fp {

class Audio2DPlayer;
class Audio3DPlayer;

class AudioPlayManager : public Component {
 public:
  static constexpr int kMusicChannel = 1;
  static constexpr float kFadeTime = 0.5f;

  // Makes the object "[AudioManager]" and reads the stored volumes.
  static void Init();

  // The master, music and effects volumes, clamped to 0..1.
  static float TotleVolume() { return totleVolume; }
  static float MusicVolume() { return musicVolume; }
  static float SFXVolume() { return sfxVolume; }
  static void SetTotleVolume(float volume);
  static void SetMusicVolume(float volume);
  static void SetSFXVolume(float volume);
  static void SaveVolume();

  // Loads a clip without playing it.
  static void LoadMusic(const std::string& name);

  static void PlayMusic2D(const std::string& name, int channel = kMusicChannel,
                          float volumeScale = 1, bool isLoop = true, float fadeTime = kFadeTime,
                          float delay = 0);
  static void PauseMusic2D(int channel, bool isPause, float fadeTime = kFadeTime);
  static void PauseMusicAll2D(bool isPause, float fadeTime = kFadeTime);
  static void StopMusic2D(int channel, float fadeTime = kFadeTime);
  static void StopMusicAll2D();
  // Without `nowPlay`, a clip that was played within the last 50 ms is left out.
  static void PlaySFX2D(const std::string& name, bool nowPlay = false, float volumeScale = 1);
  static void PauseSFXAll2D(bool isPause);

  // Sound that comes from an object or a place in the world.
  static void PlayMusic3D(Ref<GameObject> owner, const std::string& name,
                          int channel = kMusicChannel, float volumeScale = 1, bool isLoop = true,
                          float fadeTime = kFadeTime, float delay = 0);
  static void PauseMusic3D(Ref<GameObject> owner, int channel, bool isPause,
                           float fadeTime = kFadeTime);
  static void PauseMusicAll3D(bool isPause, float fadeTime = kFadeTime);
  static void StopMusic3D(Ref<GameObject> owner, int channel, float fadeTime = kFadeTime);
  static void StopMusicOneAll3D(Ref<GameObject> owner);
  static void StopMusicAll3D();
  static void ReleaseMusic3D(Ref<GameObject> owner);
  static void ReleaseMusicAll3D();
  static void PlaySFX3D(GameObject& owner, const std::string& name, float volumeScale = 1,
                        float delay = 0);
  static void PlaySFX3D(Vec2 position, const std::string& name, float volumeScale = 1,
                        float delay = 0);
  static void PauseSFXAll3D(bool isPause);
  static void ReleaseSFX3D(Ref<GameObject> owner);
  static void ReleaseSFXAll3D();

 private:
  void Update() override;
  void OnDestroy() override;

  void CreateMissingPlayers();
  static void PushMusicVolume();
  static void PushSFXVolume();

  static std::unique_ptr<Audio2DPlayer> a2DPlayer;
  static std::unique_ptr<Audio3DPlayer> a3DPlayer;
  static inline float totleVolume = 1, musicVolume = 1, sfxVolume = 1;

  float runTimeCount = 0;  // seconds until the next clean-up of the pools
};

}  // namespace fp

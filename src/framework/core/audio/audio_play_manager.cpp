/*
 * Passes static calls on to two players, one for sound without a place and one for sound in the
 * world, and does nothing when the player is absent. The component's Update() drives both players'
 * fades and, at intervals, their clean-up. Volumes are kept here as three separate factors, and
 * the players receive only the product of their group's volume and the master. The component is
 * also the players' host, so they are dropped with it.
 */
#include "framework/core/audio/audio_play_manager.h"

#include <algorithm>

#include "engine/system/time.h"
#include "framework/core/audio/audio_2d_player.h"
#include "framework/core/audio/audio_3d_player.h"
#include "framework/core/audio/audio_clips.h"
#include "framework/core/audio/volume_keys.h"
#include "framework/core/record_manager.h"
#include "framework/core/singleton_component.h"

namespace fp {
namespace {

using Key = GameSettingDataKey;
// In unscaled seconds, so clean-up goes on while game time is slowed or stopped.
constexpr float kCleanUpInterval = 4;

}  // namespace

// Defined here because destroying a unique_ptr needs the complete type, and the header only
// declares the two players.
std::unique_ptr<Audio2DPlayer> AudioPlayManager::a2DPlayer;
std::unique_ptr<Audio3DPlayer> AudioPlayManager::a3DPlayer;

void AudioPlayManager::Init() {
  CreateKeptObject("[AudioManager]").Add<AudioPlayManager>().CreateMissingPlayers();

  // The players must exist by now, since each setter pushes its volume to them. The master comes
  // first, but any order ends in the same products.
  SetTotleVolume(RecordManager::GetFloatRecord(Key::Group, Key::TotleVolume, 1));
  SetMusicVolume(RecordManager::GetFloatRecord(Key::Group, Key::MusicVolume, 1));
  SetSFXVolume(RecordManager::GetFloatRecord(Key::Group, Key::SFXVolume, 1));
}

// Can be called repeatedly: a player that exists is kept, with its channels and fades.
void AudioPlayManager::CreateMissingPlayers() {
  if (!a2DPlayer) a2DPlayer = std::make_unique<Audio2DPlayer>(*this);
  if (!a3DPlayer) a3DPlayer = std::make_unique<Audio3DPlayer>(*this);
}

void AudioPlayManager::Update() {
  // Ensures that the unchecked calls below never meet a null player.
  CreateMissingPlayers();
  // Starts at 0, so the first frame cleans up at once. With frames of 0.5 s, eight of them bring 4
  // down to 0 and the ninth cleans up again.
  if (runTimeCount > 0) {
    runTimeCount -= Time::UnscaledDelta();
  } else {
    runTimeCount = kCleanUpInterval;
    a3DPlayer->ClearDestroyObjectData();
    a2DPlayer->ClearMoreAudioAsset();
  }
  // Comes after the clean-up, which may have dropped an asset that is still fading; the fade holds
  // its own share of it.
  a2DPlayer->UpdateFade();
  a3DPlayer->UpdateFade();
}

// The players refer to this component as their host and must not outlast it. Afterwards the static
// calls find no player and do nothing.
void AudioPlayManager::OnDestroy() {
  a2DPlayer.reset();
  a3DPlayer.reset();
}

void AudioPlayManager::SetTotleVolume(float volume) {
  // The master is a factor in both groups, so both are pushed again.
  totleVolume = std::clamp(volume, 0.f, 1.f);
  PushMusicVolume();
  PushSFXVolume();
}

void AudioPlayManager::SetMusicVolume(float volume) {
  musicVolume = std::clamp(volume, 0.f, 1.f);
  PushMusicVolume();
}

void AudioPlayManager::SetSFXVolume(float volume) {
  sfxVolume = std::clamp(volume, 0.f, 1.f);
  PushSFXVolume();
}

void AudioPlayManager::PushMusicVolume() {
  // Music at 0.8 under a master of 0.5 is pushed as 0.4. The factors stay untouched, so raising
  // the master to 1 brings back 0.8.
  if (a2DPlayer) a2DPlayer->SetMusicVolume(musicVolume * totleVolume);
  if (a3DPlayer) a3DPlayer->SetMusicVolume(musicVolume * totleVolume);
}

void AudioPlayManager::PushSFXVolume() {
  if (a2DPlayer) a2DPlayer->SetSFXVolume(sfxVolume * totleVolume);
  if (a3DPlayer) a3DPlayer->SetSFXVolume(sfxVolume * totleVolume);
}

// The setters change memory only; this call is what stores the volumes. It saves the factors
// rather than the products, because Init() passes them through the setters, which multiply again.
void AudioPlayManager::SaveVolume() {
  RecordManager::SaveRecord(Key::Group, Key::TotleVolume, totleVolume);
  RecordManager::SaveRecord(Key::Group, Key::MusicVolume, musicVolume);
  RecordManager::SaveRecord(Key::Group, Key::SFXVolume, sfxVolume);
}

void AudioPlayManager::LoadMusic(const std::string& name) { AudioClips::GetAudioClip(name); }

void AudioPlayManager::PlayMusic2D(const std::string& name, int channel, float volumeScale,
                                   bool isLoop, float fadeTime, float delay) {
  // The player takes its arguments in another order, with the delay before the fade time. Both are
  // floats, so the compiler would accept a swap.
  if (a2DPlayer) a2DPlayer->PlayMusic(channel, name, isLoop, volumeScale, delay, fadeTime);
}

void AudioPlayManager::PauseMusic2D(int channel, bool isPause, float fadeTime) {
  if (a2DPlayer) a2DPlayer->PauseMusic(channel, isPause, fadeTime);
}

void AudioPlayManager::PauseMusicAll2D(bool isPause, float fadeTime) {
  if (a2DPlayer) a2DPlayer->PauseMusicAll(isPause, fadeTime);
}

void AudioPlayManager::StopMusic2D(int channel, float fadeTime) {
  if (a2DPlayer) a2DPlayer->StopMusic(channel, fadeTime);
}

void AudioPlayManager::StopMusicAll2D() {
  if (a2DPlayer) a2DPlayer->StopMusicAll();
}

void AudioPlayManager::PlaySFX2D(const std::string& name, bool nowPlay, float volumeScale) {
  if (a2DPlayer) a2DPlayer->PlaySFX(name, nowPlay, volumeScale, /*delay=*/0);
}

void AudioPlayManager::PauseSFXAll2D(bool isPause) {
  if (a2DPlayer) a2DPlayer->PauseSFXAll(isPause);
}

void AudioPlayManager::PlayMusic3D(Ref<GameObject> owner, const std::string& name, int channel,
                                   float volumeScale, bool isLoop, float fadeTime, float delay) {
  if (a3DPlayer) a3DPlayer->PlayMusic(owner, name, channel, isLoop, volumeScale, delay, fadeTime);
}

void AudioPlayManager::PauseMusic3D(Ref<GameObject> owner, int channel, bool isPause,
                                    float fadeTime) {
  if (a3DPlayer) a3DPlayer->PauseMusic(owner, channel, isPause, fadeTime);
}

void AudioPlayManager::PauseMusicAll3D(bool isPause, float fadeTime) {
  if (a3DPlayer) a3DPlayer->PauseMusicAll(isPause, fadeTime);
}

void AudioPlayManager::StopMusic3D(Ref<GameObject> owner, int channel, float fadeTime) {
  if (a3DPlayer) a3DPlayer->StopMusic(owner, channel, fadeTime);
}

// Stopping fades the owner's music out but keeps its channels and sources for reuse;
// ReleaseMusic3D() gives them up.
void AudioPlayManager::StopMusicOneAll3D(Ref<GameObject> owner) {
  if (a3DPlayer) a3DPlayer->StopMusicOneAll(owner);
}

void AudioPlayManager::StopMusicAll3D() {
  if (a3DPlayer) a3DPlayer->StopMusicAll();
}

void AudioPlayManager::ReleaseMusic3D(Ref<GameObject> owner) {
  if (a3DPlayer) a3DPlayer->ReleaseMusic(owner);
}

void AudioPlayManager::ReleaseMusicAll3D() {
  if (a3DPlayer) a3DPlayer->ReleaseMusicAll();
}

// Needs a living object, whereas PlayMusic3D() takes a Ref and logs an error when it is empty.
void AudioPlayManager::PlaySFX3D(GameObject& owner, const std::string& name, float volumeScale,
                                 float delay) {
  if (a3DPlayer) a3DPlayer->PlaySFX(owner, name, volumeScale, delay);
}

// Such a sound belongs to no pool, so PauseSFXAll3D() and the release calls do not reach it, and
// the repeat guard is not asked.
void AudioPlayManager::PlaySFX3D(Vec2 position, const std::string& name, float volumeScale,
                                 float delay) {
  if (a3DPlayer) a3DPlayer->PlaySFX(position, name, volumeScale, delay);
}

void AudioPlayManager::PauseSFXAll3D(bool isPause) {
  if (a3DPlayer) a3DPlayer->PauseSFXAll(isPause);
}

void AudioPlayManager::ReleaseSFX3D(Ref<GameObject> owner) {
  if (a3DPlayer) a3DPlayer->ReleaseSFX(owner);
}

void AudioPlayManager::ReleaseSFXAll3D() {
  if (a3DPlayer) a3DPlayer->ReleaseSFXAll();
}

}  // namespace fp

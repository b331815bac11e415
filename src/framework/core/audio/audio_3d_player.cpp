/*
 * Keeps music channels and an effects pool for each owner object, in two maps keyed by the owner.
 * Sources are added to the owner itself, so a release destroys them before it drops the entry, and
 * entries of vanished owners are swept out separately. An effect at a bare position uses neither
 * map: an alarm on the host starts it as a one-off sound.
 */
#include "framework/core/audio/audio_3d_player.h"

#include "engine/scene/alarm.h"
#include "engine/system/log.h"
#include "framework/core/audio/audio_clips.h"
#include "framework/core/audio/audio_play_manager.h"

namespace fp {

void Audio3DPlayer::SetMusicVolume(float volume) {
  AudioPlayerBase::SetMusicVolume(volume);
  for (const auto& [owner, channels] : bgMusicDic) {
    for (const auto& [channel, au] : channels) au->SetTotleVolume(volume);
  }
}

void Audio3DPlayer::SetSFXVolume(float volume) {
  AudioPlayerBase::SetSFXVolume(volume);
  for (const auto& [owner, pool] : sfxDic) {
    for (const AudioAssetPtr& au : pool) au->SetTotleVolume(volume);
  }
}

AudioAssetPtr Audio3DPlayer::FindChannel(Ref<GameObject> owner, int channel) const {
  // Uses find() rather than operator[], so that asking about an unknown owner or channel leaves no
  // entry behind.
  const auto found = bgMusicDic.find(owner);
  if (found == bgMusicDic.end() || !found->second.contains(channel)) return nullptr;
  return found->second.at(channel);
}

void Audio3DPlayer::PlayMusic(Ref<GameObject> owner, const std::string& name, int channel,
                              bool isLoop, float volumeScale, float delay, float fadeTime) {
  if (!owner) {
    Log::Error("can not play 3d player, owner is null");
    return;
  }
  // May add both the owner and a null channel; the next line fills the channel before any loop can
  // meet it.
  AudioAssetPtr& au = bgMusicDic[owner][channel];
  if (!au) au = CreateAudioAsset(owner, /*is3D=*/true, /*isMusic=*/true);
  PlayMusicControl(au, name, isLoop, volumeScale, delay, fadeTime);
}

void Audio3DPlayer::PauseMusic(Ref<GameObject> owner, int channel, bool isPause, float fadeTime) {
  if (const auto au = FindChannel(owner, channel)) PauseMusicControl(au, isPause, fadeTime);
}

void Audio3DPlayer::PauseMusicAll(bool isPause, float fadeTime) {
  for (const auto& [owner, channels] : bgMusicDic) {
    for (const auto& [channel, au] : channels) PauseMusicControl(au, isPause, fadeTime);
  }
}

void Audio3DPlayer::StopMusic(Ref<GameObject> owner, int channel, float fadeTime) {
  if (const auto au = FindChannel(owner, channel)) StopMusicControl(au, fadeTime);
}

void Audio3DPlayer::StopMusicOneAll(Ref<GameObject> owner) {
  if (bgMusicDic.contains(owner)) StopChannels(bgMusicDic[owner]);
}

void Audio3DPlayer::StopMusicAll() {
  for (const auto& [owner, channels] : bgMusicDic) StopChannels(channels);
}

void Audio3DPlayer::ReleaseMusic(Ref<GameObject> owner) {
  StopMusicOneAll(owner);
  // For an unknown owner operator[] adds an empty entry, which the erase below removes again.
  // Fades begun by the stop share the assets and so outlive the entry; AudioAsset checks for its
  // source on each call.
  for (const auto& [channel, au] : bgMusicDic[owner]) au->DestroySource();
  bgMusicDic.erase(owner);
}

// ReleaseMusic() erases the entry it is given, so the loop takes the first owner until none is
// left instead of iterating over a changing map.
void Audio3DPlayer::ReleaseMusicAll() {
  while (!bgMusicDic.empty()) ReleaseMusic(bgMusicDic.begin()->first);
}

void Audio3DPlayer::PlaySFX(GameObject& owner, const std::string& name, float volumeScale,
                            float delay) {
  Pool& pool = sfxDic[owner];
  PlayClip(TakeFromPool(pool, owner, /*is3D=*/true), name, /*isLoop=*/false, volumeScale, delay);
  // Trimmed on each play, since the manager's timed clean-up trims only the 2D pool.
  TrimPool(pool);
}

void Audio3DPlayer::PlaySFX(Vec2 position, const std::string& name, float volumeScale,
                            float delay) {
  const std::shared_ptr<AudioClip> clip = AudioClips::GetAudioClip(name);
  if (!clip) return;
  // The lambda holds the clip, which therefore stays loaded through the delay. The volumes are
  // read when the alarm fires, so a change made meanwhile counts: master 0.5, effects 0.8 and
  // scale 0.5 give 0.2.
  Alarm::After(*host_, delay, [=] {
    const float volume = AudioPlayManager::TotleVolume() * AudioPlayManager::SFXVolume();
    AudioSource::PlayClipAtPoint(clip, position, volume * volumeScale);
  });
}

void Audio3DPlayer::PauseSFXAll(bool isPause) {
  for (const auto& [owner, pool] : sfxDic) PausePool(pool, isPause);
}

void Audio3DPlayer::ReleaseSFX(Ref<GameObject> owner) {
  for (const AudioAssetPtr& au : sfxDic[owner]) au->DestroySource();
  sfxDic.erase(owner);
}

void Audio3DPlayer::ReleaseSFXAll() {
  while (!sfxDic.empty()) ReleaseSFX(sfxDic.begin()->first);
}

void Audio3DPlayer::ClearDestroyObjectData() {
  const auto ownerIsGone = [](const auto& entry) { return !entry.first; };
  std::erase_if(bgMusicDic, ownerIsGone);
  std::erase_if(sfxDic, ownerIsGone);
}

}  // namespace fp

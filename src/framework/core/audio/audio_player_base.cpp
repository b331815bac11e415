/*
 * Does the work common to both players: making assets, starting clips, reusing sources and fading
 * volumes. The music controls set the new play state at once, while the sound follows through a
 * fade whose callbacks pause, stop or change the clip. An asset has at most one fade record,
 * because AddFade() settles the running one and overwrites it. UpdateFade() has to be called every
 * frame, and moves ended records to a queue from which RegisterFade() takes them again.
 */
#include "framework/core/audio/audio_player_base.h"

#include <algorithm>
#include <utility>

#include "engine/system/log.h"
#include "engine/system/time.h"
#include "framework/core/audio/audio_clips.h"
#include "framework/core/audio/audio_play_manager.h"

namespace fp {
namespace {

constexpr float kShortestFade = 0.000001f;

bool IsStopped(AudioAsset& au) {
  // A source that has run out does not tell its asset, so the state is refreshed before it is
  // read.
  au.CheckState();
  return au.PlayState() == AudioPlayState::Stop;
}

}  // namespace

void AudioPlayerBase::SetMaxSFXAudioAssetNum(int max) {
  // Out-of-range limits are pulled in: 3 becomes 5 and 500 becomes 100.
  maxSFXAudioAssetNum = std::clamp(max, 5, 100);
}

AudioAssetPtr AudioPlayerBase::CreateAudioAsset(GameObject& owner, bool is3D, bool isMusic) const {
  auto au = std::make_shared<AudioAsset>();
  au->audioSource = owner.Add<AudioSource>();
  au->audioSource->spatialBlend = is3D ? 1 : 0;
  // Later volume changes reach only assets already listed, so a new one starts from the stored
  // volume.
  au->SetTotleVolume(isMusic ? musicVolume : sfxVolume);
  return au;
}

void AudioPlayerBase::PlayClip(AudioAsset& au, const std::string& name, bool isLoop,
                               float volumeScale, float delay, bool nowPlay) {
  // With nowPlay the guard is not even asked, so a forced play does not note its time either.
  if (!au.audioSource || (!nowPlay && !AudioClips::AcceptPlay(name))) return;
  au.assetName = name;
  au.audioSource->SetClip(AudioClips::GetAudioClip(name));
  au.audioSource->loop = isLoop;
  au.Play(delay);
  au.SetVolumeScale(volumeScale);
}

// Here and below the state is set last, since a fade that is replaced may change it on its way out.
void AudioPlayerBase::PlayMusicControl(const AudioAssetPtr& au, const std::string& name,
                                       bool isLoop, float volumeScale, float delay,
                                       float fadeTime) {
  // Copies the arguments, because a change of clip runs this frames later, when the caller's name
  // may be gone.
  const auto playClip = [=](AudioAsset& asset) {
    PlayClip(asset, name, isLoop, volumeScale, delay);
  };
  // A change to another clip that has not happened yet is called off: that clip is no longer
  // wanted, and must not start on the way out of its fade.
  if (VolumeFadeData* fade = FindFade(au)) fade->fadeOutCompleteCallBack = nullptr;
  if (au->assetName == name) {
    AddFade(au, VolumeFadeType::FadeIn, fadeTime, delay);
    // Must follow AddFade(), which may run the callback of a stop or pause still fading; started
    // earlier, the clip would be silenced by it.
    au->Play();
  } else if (au->PlayState() == AudioPlayState::Playing) {
    // The old clip fades out first, and playClip is handed over as the step between the two
    // halves.
    AddFade(au, VolumeFadeType::FadeOut2In, fadeTime, delay, nullptr, playClip);
  } else {
    // A stop or pause that is still fading belongs to the old clip.
    SettleFade(au);
    playClip(*au);
    // Added after the clip has started, so that the fade notes the volume PlayClip() has just set.
    AddFade(au, VolumeFadeType::FadeIn, fadeTime, delay);
  }
  au->SetPlayState(AudioPlayState::Playing);
}

void AudioPlayerBase::PauseMusicControl(const AudioAssetPtr& au, bool isPause, float fadeTime) {
  // Since the state changes at once, a second pause during the fade does nothing. A pause during a
  // change of clip carries out the change first, through AddFade().
  if (isPause && au->PlayState() == AudioPlayState::Playing) {
    AddFade(au, VolumeFadeType::FadeOut, fadeTime, 0, &AudioAsset::Pause);
    au->SetPlayState(AudioPlayState::Pause);
  } else if (!isPause && au->PlayState() == AudioPlayState::Pause) {
    AddFade(au, VolumeFadeType::FadeIn, fadeTime, 0);
    au->Play();
    au->SetPlayState(AudioPlayState::Playing);
  }
}

void AudioPlayerBase::StopMusicControl(const AudioAssetPtr& au, float fadeTime) {
  // Also true while an earlier stop is still fading, so repeated stops do not restart the fade.
  if (au->PlayState() == AudioPlayState::Stop) return;
  Log::Info("StopMusicControl Stop");
  AddFade(au, VolumeFadeType::FadeOut, fadeTime, 0, [](AudioAsset& asset) {
    Log::Warning("StopMusicControl Stop fade CallBack");
    asset.Stop();
  });
  au->SetPlayState(AudioPlayState::Stop);
}

void AudioPlayerBase::StopChannels(const Channels& channels) {
  for (const auto& [channel, au] : channels) StopMusicControl(au, AudioPlayManager::kFadeTime);
}

AudioAsset& AudioPlayerBase::TakeFromPool(Pool& pool, GameObject& owner, bool is3D) const {
  for (const AudioAssetPtr& au : pool) {
    if (IsStopped(*au)) return *au;
  }
  // No limit applies here: when all sources are busy the pool grows, and TrimPool() shrinks it
  // later.
  return *pool.emplace_back(CreateAudioAsset(owner, is3D, /*isMusic=*/false));
}

void AudioPlayerBase::PausePool(const Pool& pool, bool isPause) {
  for (const AudioAssetPtr& au : pool) {
    // A finished effect may still read as Playing, but Pause() then leaves its state alone, so
    // resuming does not replay it.
    if (isPause && au->PlayState() == AudioPlayState::Playing) au->Pause();
    if (!isPause && au->PlayState() == AudioPlayState::Pause) au->Play();
  }
}

void AudioPlayerBase::TrimPool(Pool& pool) const {
  // Busy sources stay even above the limit: with a limit of 5, a pool of 8 with 6 busy loses its 2
  // idle ones and keeps 6.
  for (auto au = pool.begin(); au != pool.end() && std::ssize(pool) > maxSFXAudioAssetNum;) {
    if (IsStopped(**au)) {
      (*au)->DestroySource();
      au = pool.erase(au);
    } else {
      ++au;
    }
  }
}

// The records are allocated singly, so the pointer stays good when the list itself grows.
VolumeFadeData* AudioPlayerBase::FindFade(const AudioAssetPtr& au) {
  const auto fade = std::ranges::find(fadeData, au, &VolumeFadeData::au);
  return fade == fadeData.end() ? nullptr : fade->get();
}

VolumeFadeData& AudioPlayerBase::RegisterFade() {
  if (catcheData.empty()) return *fadeData.emplace_back(std::make_unique<VolumeFadeData>());
  fadeData.push_back(std::move(catcheData.front()));
  catcheData.pop();
  return *fadeData.back();
}

void AudioPlayerBase::SettleFade(const AudioAssetPtr& au) {
  VolumeFadeData* fade = FindFade(au);
  if (!fade) return;
  for (FadeCallBack* pending : {&fade->fadeOutCompleteCallBack, &fade->fadeCompleteCallBack}) {
    // The slot is emptied before the call, so no callback can run twice.
    if (const FadeCallBack callBack = std::exchange(*pending, nullptr)) callBack(*au);
  }
}

void AudioPlayerBase::AddFade(const AudioAssetPtr& au, VolumeFadeType fadeType, float fadeTime,
                              float delay, FadeCallBack fadeCompleteCallBack,
                              FadeCallBack fadeOutCompleteCallBack) {
  // Comes before the volume is read below, since a settled callback may start another clip and
  // reset the volume. The record stays listed and is then overwritten.
  SettleFade(au);
  VolumeFadeData* running = FindFade(au);
  (running ? *running : RegisterFade()) = {
      .au = au,
      .fadeTime = fadeTime > 0 ? fadeTime : kShortestFade,
      .tempVolume = au->Volume(),
      .delayTime = delay,
      .fadeType = fadeType,
      .fadeState = fadeType == VolumeFadeType::FadeIn ? VolumeFadeStateType::FadeIn
                                                      : VolumeFadeStateType::FadeOut,
      .fadeCompleteCallBack = std::move(fadeCompleteCallBack),
      .fadeOutCompleteCallBack = std::move(fadeOutCompleteCallBack)};
}

void AudioPlayerBase::UpdateFade() {
  // Ended fades are gathered first, because erasing them inside the loop would upset the
  // iteration.
  std::vector<AudioAssetPtr> deleteAssets;
  for (const auto& fade : fadeData) {
    if (fade->Step(Time::Delta())) deleteAssets.push_back(fade->au);
  }
  for (const AudioAssetPtr& au : deleteAssets) {
    const auto ended = std::ranges::find(fadeData, au, &VolumeFadeData::au);
    VolumeFadeData& fade = *catcheData.emplace(std::move(*ended));
    fadeData.erase(ended);
    if (fade.fadeCompleteCallBack) fade.fadeCompleteCallBack(*au);
    // Releases the record's share of the asset, which would otherwise stay alive while the record
    // waits for reuse.
    fade = {};
  }
}

}  // namespace fp

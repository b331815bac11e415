/*
 * Playback is arithmetic on unscaled times, and the device's voice merely trails behind it. Play,
 * Pause and Stop change the times at once; LateUpdate then starts or resumes the voice once
 * voiceDue_ is set and the delay has run out. While the device is closed LateUpdate does nothing,
 * yet IsPlaying gives the same answers.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/render/camera.h"
#include "engine/system/time.h"

namespace fp {
namespace {

// In world units, about half the view: nearer sounds are at full volume.
constexpr float kNearDistance = 5;

std::function<void(const std::string&)> playListener;

}  // namespace

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vec2 position, float volume) {
  GameObject& object = GameObject::Create("OneShotAudio").SetPosition(position);
  // Reads the length before the clip is moved into the source below.
  Destroy(object, static_cast<float>(clip->Seconds()));
  AudioSource& source = object.Add<AudioSource>();
  source.spatialBlend = 1;
  source.SetClip(std::move(clip));
  source.SetVolume(volume);
  source.Play();
}

void AudioSource::SetPlayListener(std::function<void(const std::string&)> listener) {
  playListener = std::move(listener);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Stopping first clears start_, so a set start_ implies a clip; IsPlaying relies on that when it
  // reads the length.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

void AudioSource::Play(float delay) {
  if (!clip_ || !IsRunning()) return;
  // A resume skips this block: Stop would drop the paused voice and the saved position.
  if (!pausedAfter_) {
    Stop();
    looping_ = loop;
    if (playListener) playListener(clip_->Name());
  }
  audibleFrom_ = Time::UnscaledNow() + delay;
  // Backdated by the part already played, so IsPlaying needs no case for a resume. Paused 3 s into
  // a 10 s clip and resumed at time 20, start_ is 17 and the end falls at 27.
  start_ = audibleFrom_ - pausedAfter_.value_or(0);
  pausedAfter_.reset();
  voiceDue_ = true;
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  // During the delay the maximum picks audibleFrom_, so a fresh clip stores 0 rather than a
  // negative position.
  pausedAfter_ = std::max(Time::UnscaledNow(), audibleFrom_) - *start_;
  start_.reset();
  voiceDue_ = false;
  if (voice_ && AudioDevice::IsOpen()) voice_->SetPaused(true);
}

void AudioSource::Stop() {
  start_.reset();
  pausedAfter_.reset();
  voiceDue_ = false;
  voice_.reset();
}

bool AudioSource::IsPlaying() const {
  return start_ && (looping_ || Time::UnscaledNow() < *start_ + clip_->Seconds());
}

void AudioSource::LateUpdate() {
  if (!AudioDevice::IsOpen() || !start_) return;

  const Voice::Level level = HeardLevel();
  if (voice_ && level != voiceLevel_) voice_->SetLevel(level);
  voiceLevel_ = level;

  if (!voiceDue_ || Time::UnscaledNow() < audibleFrom_) return;
  voiceDue_ = false;
  if (voice_) {
    voice_->SetPaused(false);
  } else {
    voice_ = Voice::Start(*clip_, looping_, level);
  }
}

Voice::Level AudioSource::HeardLevel() const {
  if (spatialBlend == 0) return {volume_};
  const Ref<Camera> camera = Camera::Main();
  const Vec2 offset = gameObject().Position() - (camera ? camera->gameObject().Position() : Vec2());
  const float reach = std::max(std::hypot(offset.x, offset.y), kNearDistance);
  // At full blend and volume, an offset of (6, 8) has reach 10, which gives volume 5 / 10 = 0.5
  // and pan 6 / 10 = 0.6. The floor on reach also rules out a division by zero.
  return {volume_ * std::lerp(1.f, kNearDistance / reach, spatialBlend),
          spatialBlend * offset.x / reach};
}

}  // namespace fp

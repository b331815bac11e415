// Plays one clip at a time. Whether it is playing follows from the engine's unscaled time and the
// clip's length, never from the device, so a run is the same with sound and without.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace fp {

class AudioSource : public Component {
 public:
  // Plays the clip once from a place in the world, on an object that then removes itself.
  static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vec2 position, float volume = 1);
  // Hears the name of every clip that any source plays from its beginning.
  static void SetPlayListener(std::function<void(const std::string& name)> listener);

  // Read when the clip starts.
  bool loop = false;
  // 0 is heard alike everywhere; 1 is panned and faded by its offset from the main camera.
  float spatialBlend = 0;

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  // Stops the source.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float Volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);

  // A paused source goes on from where it was; any other starts from the beginning.
  void Play(float delay = 0);
  void Pause();
  void Stop();
  // Also true during the delay.
  bool IsPlaying() const;

 private:
  // The voice follows once a frame, so it starts at the volume set after Play, too.
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

  Voice::Level HeardLevel() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool looping_ = false;

  // Unscaled times. A source that is neither playing nor paused has no start.
  std::optional<double> start_;
  double audibleFrom_ = 0;
  std::optional<double> pausedAfter_;  // seconds into the clip

  std::unique_ptr<Voice> voice_;
  Voice::Level voiceLevel_;
  bool voiceDue_ = false;
};

}  // namespace fp

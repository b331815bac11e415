/*
 * Puts a clip on SDL_mixer in one of two ways. Voice::Start streams a long clip from its file
 * while the single music stream is free; otherwise it decodes the clip whole, keeps the samples
 * with the clip and plays them on a channel. The file-wide streamTaken and takenChannels record
 * what is in use: a voice claims its place when constructed and gives it back when destroyed.
 */
#include "engine/audio/voice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <bitset>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/system/log.h"
#include "engine/system/memory.h"

namespace fp {

struct AudioClip::Samples {
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
  MemoryCharge charge;
};

namespace {

constexpr double kStreamFromSeconds = 10;
constexpr int kChannels = 128;

std::bitset<kChannels> takenChannels;
bool streamTaken = false;

// Maps 0..1 to the mixer's own scale, where MIX_MAX_VOLUME is 128: 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }
int Repeats(bool loop) { return loop ? -1 : 0; }

// Decodes as it plays. The mixer has one stream, and cannot pan it.
class StreamVoice final : public Voice {
 public:
  StreamVoice(Mix_Music* music, bool loop, Level level) : music_(music) {
    streamTaken = true;
    SetLevel(level);
    Mix_PlayMusic(music_, Repeats(loop));
  }
  ~StreamVoice() override {
    streamTaken = false;
    // Closing the device has unloaded the decoder.
    if (AudioDevice::IsOpen()) Mix_FreeMusic(music_);
  }

  void SetLevel(Level level) override { Mix_VolumeMusic(MixerVolume(level.volume)); }
  void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

 private:
  Mix_Music* music_;
};

// Plays decoded samples on a channel that is its own for as long as it lives.
class ChannelVoice final : public Voice {
 public:
  // The search for the lowest free channel has no bound of its own; it relies on Start having
  // returned early when all are taken.
  ChannelVoice(Mix_Chunk* chunk, bool loop, Level level) {
    while (takenChannels[channel_]) ++channel_;
    takenChannels.set(channel_);
    // An argument of -1 only asks for the count. The mixer thus grows as clips overlap: with 8
    // channels allocated, index 8 makes it 9.
    if (Mix_AllocateChannels(-1) <= channel_) Mix_AllocateChannels(channel_ + 1);
    // Set before playing, because a channel keeps the volume that its last voice left.
    SetLevel(level);
    Mix_PlayChannel(channel_, chunk, Repeats(loop));
  }
  ~ChannelVoice() override {
    takenChannels.reset(channel_);
    // Only halts the channel: the samples belong to the clip, which may have other voices.
    if (AudioDevice::IsOpen()) Mix_HaltChannel(channel_);
  }

  void SetLevel(Level level) override {
    // Turns down only the side away from the sound: pan 0.5 gives 127 on the left and 255 on the
    // right.
    const auto side = [](float pan) { return static_cast<Uint8>(255 * std::min(1.f, 1 + pan)); };
    Mix_Volume(channel_, MixerVolume(level.volume));
    Mix_SetPanning(channel_, side(-level.pan), side(level.pan));
  }
  void SetPaused(bool paused) override { paused ? Mix_Pause(channel_) : Mix_Resume(channel_); }

 private:
  int channel_ = 0;
};

}  // namespace

std::unique_ptr<Voice> Voice::Start(AudioClip& clip, bool loop, Level level) {
  if (!AudioDevice::IsOpen() || takenChannels.all()) return nullptr;

  if (clip.Seconds() >= kStreamFromSeconds && !streamTaken) {
    if (Mix_Music* music = Mix_LoadMUS(clip.file_.c_str())) {
      return std::make_unique<StreamVoice>(music, loop, level);
    }
  } else {
    if (!clip.samples_) {
      // Stays with the clip even if decoding fails, so later starts find a null chunk and do not
      // try the file again here.
      clip.samples_ = std::make_shared<AudioClip::Samples>();
      auto& [chunk, charge] = *clip.samples_;
      chunk.reset(Mix_LoadWAV(clip.file_.c_str()));
      if (chunk) charge = MemoryCharge(chunk->alen);
    }
    if (Mix_Chunk* chunk = clip.samples_->chunk.get()) {
      return std::make_unique<ChannelVoice>(chunk, loop, level);
    }
  }
  Log::Error("Cannot decode {}", clip.file_);
  return nullptr;
}

}  // namespace fp

// Measures the baked sounds as the mixer decodes them.
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/system/resources.h"
#include "support/engine_test.h"

namespace fp {
namespace {

// Samples of one channel in a second, at the rate to which the mixer converts what it loads. The
// spans below are fractions of it: kSecond / 20 is 2205 samples, or 50 ms.
constexpr size_t kSecond = 44100;

using Samples = std::span<const float>;

// The left channel, from -1 to 1.
std::vector<float> Decode(const std::filesystem::path& file) {
  // Needs an open device, since Mix_LoadWAV converts to the device's format, read here as 16-bit
  // stereo with left and right in turn. A file that does not load gives an empty result.
  std::vector<float> samples;
  if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
    const std::span both(reinterpret_cast<int16_t*>(chunk->abuf), chunk->alen / sizeof(int16_t));
    for (size_t i = 0; i < both.size(); i += 2) samples.push_back(both[i] / 32768.f);
    Mix_FreeChunk(chunk);
  }
  return samples;
}

// The lowest sample counts by its size: from -0.8 to 0.5 the peak is 0.8. The samples must not be
// empty.
float Peak(Samples samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  return std::max(-low, high);
}

// The mean energy against full scale: a steady 0.1 has an energy of 0.01, which is -20 dB. Pure
// silence gives minus infinity.
double Decibels(Samples samples) {
  double energy = 0;
  for (const float sample : samples) energy += sample * sample;
  return 10 * std::log10(energy / samples.size());
}

// Windows of 50 ms overlap by half, so a short burst is not split between two without being caught
// whole by a third. Sounds shorter than one window give -100.
double LoudestMoment(Samples samples) {
  constexpr size_t kMoment = kSecond / 20;
  double loudest = -100;
  for (size_t i = 0; i + kMoment <= samples.size(); i += kMoment / 2) {
    loudest = std::max(loudest, Decibels(samples.subspan(i, kMoment)));
  }
  return loudest;
}

// How loud a short sound seems: its loudest 400 ms, one that is shorter counted as if silence
// followed it.
double LoudestWord(Samples samples) {
  constexpr size_t kWord = kSecond * 2 / 5;
  double loudest = 0;
  for (size_t i = 0; i < samples.size(); i += kSecond / 10) {
    double energy = 0;
    for (const float sample : samples.subspan(i, std::min(kWord, samples.size() - i))) {
      energy += sample * sample;
    }
    loudest = std::max(loudest, energy);
  }
  // The divisor is the whole 400 ms even for a shorter window: 200 ms at a steady -20 dB has half
  // the energy and counts as about -23 dB.
  return 10 * std::log10(loudest / kWord);
}

// A jump at the seam would stand out from the steps between the samples around it.
void ExpectSeamlessLoop(Samples track) {
  // In a loop the last sample is followed by the first, so their difference is held against the
  // largest step within 20 ms of either end.
  float largestStep = 0;
  for (const Samples side : {track.first(kSecond / 50), track.last(kSecond / 50)}) {
    for (size_t i = 1; i < side.size(); ++i) {
      largestStep = std::max(largestStep, std::abs(side[i] - side[i - 1]));
    }
  }
  EXPECT_LE(std::abs(track.front() - track.back()), largestStep);
  // Silence at the end could meet a quiet start without any jump, so the last 100 ms must also be
  // no more than 25 dB below the whole track.
  EXPECT_GT(Decibels(track.last(kSecond / 10)), Decibels(track) - 25) << "a gap at the end";
}

class BakedSoundTest : public EngineTest {};

TEST_F(BakedSoundTest, EffectsAreLevelAndTracksLoop) {
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  ASSERT_TRUE(AudioDevice::Open());

  int tracks = 0;
  const std::filesystem::path folder = Resources::Folders().back() + "/Audio";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().stem();
    SCOPED_TRACE(name);
    const std::vector<float> decoded = Decode(entry.path());
    const Samples samples = decoded;
    // Gives LoudestMoment at least one full window.
    ASSERT_GT(samples.size(), kSecond / 20);
    // The length that the game reads from a clip must match the decoded one to a sample, which
    // also confirms that kSecond is the mixer's rate.
    EXPECT_NEAR(AudioClip::Load("Audio/" + name)->Seconds() * kSecond, samples.size(), 1);
    EXPECT_LT(Peak(samples), 0.95f);

    if (name.starts_with("bg_music")) {
      ++tracks;
      EXPECT_GE(samples.size(), 40 * kSecond);
      EXPECT_NEAR(Decibels(samples), -26, 2);
      ExpectSeamlessLoop(samples);
    } else {
      EXPECT_NEAR(LoudestMoment(samples), -17.5, 7.5);
      // An effect must have died away in its last 32 samples, under 1 ms, or its end would click.
      // Tracks are spared this, as they run on into their own start.
      EXPECT_LT(Peak(samples.last(32)), 0.005f) << "cut off";
    }
  }
  // Without this count, a missing or renamed track would go unnoticed.
  EXPECT_EQ(tracks, 3);
  AudioDevice::Close();
}

TEST_F(BakedSoundTest, NoLoopDipsAtItsJoinAndTheWitchIsHeardOverEveryOne) {
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  ASSERT_TRUE(AudioDevice::Open());
  const std::string folder = Resources::Folders().back() + "/Audio/";
  double loudestTrack = -100;
  for (const char* loop : {"bg_music_main", "bg_music_main_1", "bg_music_map"}) {
    SCOPED_TRACE(loop);
    const std::vector<float> decoded = Decode(folder + loop + ".ogg");
    const Samples track = decoded;
    ASSERT_GT(track.size(), kSecond);
    const double average = Decibels(track);
    loudestTrack = std::max(loudestTrack, average);
    // A fade at either end can pass ExpectSeamlessLoop and still be heard as a dip, so a quarter
    // of a second on each side of the join is measured against the average.
    EXPECT_GT(Decibels(track.last(kSecond / 4)), average - 6) << "a dip before the join";
    EXPECT_GT(Decibels(track.first(kSecond / 4)), average - 6) << "a dip after the join";
  }
  for (const char* voice :
       {"vo_role_shoot1", "vo_role_shoot2", "vo_role_shoot3", "vo_role_shoot4", "vo_role_despond",
        "role_girl_win", "role_girl_cry", "role_girl_wait"}) {
    SCOPED_TRACE(voice);
    const std::vector<float> decoded = Decode(folder + voice + ".ogg");
    ASSERT_FALSE(decoded.empty());
    // The tracks must all be measured before the voices, since each voice is held against the
    // loudest. 3 dB is about twice the energy.
    EXPECT_GT(LoudestWord(decoded), loudestTrack + 3) << "lost under the music";
  }
  AudioDevice::Close();
}

}  // namespace
}  // namespace fp

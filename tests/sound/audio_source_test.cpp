/*
 * Checks that clips which cannot be loaded are reported, and that sources play on time both
 * without an audio device and through SDL_mixer. The tests move engine time by frames and compare
 * the state of a source, or of the mixer itself, with what should be heard by then. The driver is
 * chosen through the environment, so it must be set before the device opens.
 */
#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/system/diagnostics.h"
#include "support/engine_test.h"

namespace fp {
namespace {

class AudioTest : public EngineTest {
 protected:
  static AudioSource& SourceOf(const std::string& name) {
    AudioSource& source = GameObject::Create(name).Add<AudioSource>();
    source.SetClip(AudioClip::Load("Audio/" + name));
    return source;
  }
  static bool OpenDevice(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, /*overwrite=*/1);
    return AudioDevice::Open();
  }
};

TEST_F(AudioTest, AbsentAndBrokenClipsAreReportedMissing) {
  // The file exists but holds only the four bytes that begin an Ogg page, so it is found and then
  // fails to decode.
  WriteResource("Audio/broken.ogg", "OggS");
  EXPECT_FALSE(AudioClip::Load("Audio/absent"));
  EXPECT_FALSE(AudioClip::Load("Audio/broken"));
  EXPECT_THAT(Diagnostics::Get().missing,
              testing::UnorderedElementsAre("Audio/absent", "Audio/broken"));
  Diagnostics::Clear();
}

TEST_F(AudioTest, WithoutADeviceASourcePlaysForItsDelayAndLengthNotCountingPauses) {
  EXPECT_FALSE(OpenDevice("none-such"));
  AudioSource& source = SourceOf("ui_win");
  source.Play(/*delay=*/1);
  RunFor(2);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  RunFor(10);
  source.Play();
  // The first two seconds were one of delay and one of sound, and the pause adds nothing. This
  // leaves 0.1 s of the clip, which the last 0.2 s runs past.
  RunFor(source.Clip()->Seconds() - 1.1f);
  EXPECT_TRUE(source.IsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheMixerFollowsItsSources) {
  ASSERT_TRUE(OpenDevice("dummy"));
  AudioSource& music = SourceOf("bg_music_map");
  // Both sources loop, so when they fall silent at the end of the test, it is because they were
  // destroyed or made inactive and not because a clip ran out.
  music.loop = true;
  music.Play();
  music.SetVolume(0.5f);
  AudioSource& effect = SourceOf("button");
  effect.loop = true;
  effect.spatialBlend = 1;
  effect.gameObject().SetPosition({20, 0});
  effect.Play(/*delay=*/0.5f);

  Step();
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  // The effect is still within its delay of 0.5 s, which the next 0.6 s outlasts.
  EXPECT_EQ(Mix_Playing(-1), 0);
  RunFor(0.6f);
  EXPECT_EQ(Mix_Playing(-1), 1);
  // A volume of -1 only asks. The effect's own volume was never lowered: the quarter, 32 of 128,
  // comes from its place at x = 20 with a full spatialBlend.
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);

  music.Pause();
  EXPECT_TRUE(Mix_PausedMusic());
  music.Play();
  Step();
  EXPECT_FALSE(Mix_PausedMusic());

  Destroy(music.gameObject());
  effect.gameObject().SetActive(false);
  Step();
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_Playing(-1), 0);
  AudioDevice::Close();
}

}  // namespace
}  // namespace fp

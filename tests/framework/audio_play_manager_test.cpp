/*
 * Drives the audio manager through its static calls and checks which clips start, how loud the
 * sources are and how many exist. The fixture registers a play listener that records each started
 * clip's name, then calls Init and steps once. Tests read the manager's sources from the scene by
 * object name and let fades run with RunFor, so the expectations depend on how long the fades and
 * clips last.
 */
#include "framework/core/audio/audio_play_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/system/diagnostics.h"
#include "engine/system/time.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using Audio = AudioPlayManager;
using testing::ElementsAre;

class AudioPlayManagerTest : public EngineTest {
 protected:
  AudioPlayManagerTest() {
    AudioSource::SetPlayListener([this](const std::string& name) { played_.push_back(name); });
    Audio::Init();
    Step();
  }

  static std::vector<Ref<AudioSource>> Sources(const char* object = "[AudioManager]") {
    // Find's result is used unchecked, so the object must exist. The title music takes index 0
    // when it is started first; without music, the first effect is there.
    return GameObject::Find(object)->GetAllInChildren<AudioSource>();
  }
  static AudioSource& StartTitleMusic() {
    Audio::PlayMusic2D("bg_music_main_1");
    // One second lets the music finish rising, so tests begin at full volume.
    RunFor(1);
    return Sources().front();
  }

  std::vector<std::string> played_;
};

TEST_F(AudioPlayManagerTest, VolumesAreClampedMultipliedAndStored) {
  AudioSource& music = StartTitleMusic();
  Audio::PlaySFX2D("ui_win", false, 0.5f);
  Audio::SetTotleVolume(0.5f);
  Audio::SetMusicVolume(-0.2f);
  Audio::SetSFXVolume(1.5f);
  EXPECT_EQ(music.Volume(), 0);
  // The effect's own 0.5 times the total 0.5 times an effects volume clamped to 1.
  EXPECT_EQ(Sources()[1]->Volume(), 0.25f);

  Audio::SaveVolume();
  Audio::SetTotleVolume(1);
  Audio::SetMusicVolume(1);
  // From here on music refers to a destroyed object. Init has to bring back the saved volumes, not
  // the values of 1 set just before.
  Destroy(music.gameObject());
  Step();
  Audio::Init();
  EXPECT_EQ(Audio::TotleVolume(), 0.5f);
  EXPECT_EQ(Audio::MusicVolume(), 0);
  EXPECT_EQ(Audio::SFXVolume(), 1);
}

TEST_F(AudioPlayManagerTest, ARepeatWithin51MillisecondsIsLeftOutUnlessForced) {
  for (int frame = 0; frame < 4; ++frame) {  // at 0, 20, 40 and 60 ms
    Audio::PlaySFX2D("b_boom");
    // The gap counts from the last sound played, not the last attempt; otherwise the attempt at 40
    // ms would block the one at 60.
    EXPECT_EQ(played_.size(), frame < 3 ? 1u : 2u);
    RunFor(0.02f, 0.02f);
  }
  Audio::PlaySFX2D("b_boom", /*nowPlay=*/true);
  EXPECT_EQ(played_.size(), 3u);
}

TEST_F(AudioPlayManagerTest, ThePoolReusesAndTrimsOnlyStoppedSources) {
  // Forced, since the repeat rule would leave out eleven of the twelve.
  for (int i = 0; i < 12; ++i) Audio::PlaySFX2D("b_ice", /*nowPlay=*/true);
  Audio::PauseSFXAll2D(true);
  RunFor(5);
  Audio::PlaySFX2D("button");
  // Paused sources count as busy however long they wait, so a thirteenth is made.
  EXPECT_EQ(Sources().size(), 13u);

  Audio::PauseSFXAll2D(false);
  EXPECT_TRUE(Sources()[0]->IsPlaying());
  RunFor(1);
  Audio::PlaySFX2D("button");
  EXPECT_EQ(Sources()[0]->Clip()->Name(), "button");
  RunFor(4);
  EXPECT_EQ(Sources().size(), 10u);
}

TEST_F(AudioPlayManagerTest, AMissingClipIsLoggedAtEachAttemptAndAnUnloadedOneIsLoadedAgain) {
  Audio::PlaySFX2D("absent", /*nowPlay=*/true);
  Audio::PlaySFX2D("absent", /*nowPlay=*/true);
  // The log gains a line at each attempt, while the record of missing assets holds the name once.
  EXPECT_EQ(LogCount("Can not find AudioClip:absent"), 2);
  EXPECT_THAT(Diagnostics::Get().missing, ElementsAre("Audio/absent"));
  Diagnostics::Clear();

  Audio::LoadMusic("button");
  AudioClip::UnloadUnused();
  Audio::PlaySFX2D("button");
  EXPECT_THAT(played_, ElementsAre("button"));
}

TEST_F(AudioPlayManagerTest, NewMusicWaitsForTheOldToFadeOutThenRisesFromSilence) {
  AudioSource& music = StartTitleMusic();
  Audio::PlayMusic2D("bg_music_map");
  RunFor(0.25f);
  EXPECT_NEAR(music.Volume(), 0.5f, 0.04f);
  Time::scale = 0;
  // Fades follow scaled time, so this second changes nothing. About 0.25 s of the fade remain,
  // within the 0.3 s allowed below.
  RunFor(1);
  Time::scale = 1;
  EXPECT_THAT(played_, ElementsAre("bg_music_main_1"));

  ASSERT_TRUE(RunUntil([&] { return played_.size() == 2; }, 0.3f));
  EXPECT_EQ(music.Volume(), 0);
  RunFor(0.3f);
  EXPECT_EQ(music.Volume(), 1);

  // Music that is already playing starts over at once, with no fade out before it.
  Audio::PlayMusic2D("bg_music_map");
  EXPECT_THAT(played_, ElementsAre("bg_music_main_1", "bg_music_map", "bg_music_map"));
}

TEST_F(AudioPlayManagerTest, MusicPausesResumesAndStopsAfterItsFade) {
  AudioSource& music = StartTitleMusic();
  Audio::PauseMusicAll2D(true);
  RunFor(0.4f);
  EXPECT_TRUE(music.IsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(music.IsPlaying());

  Audio::PauseMusic2D(1, false, /*fadeTime=*/0);
  Step();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Volume(), 1);
  // Resuming continues the same playback, so the listener hears no new start.
  EXPECT_EQ(played_.size(), 1u);

  Audio::StopMusic2D(1);
  // Comes while the first stop is still fading, and must not make the callback run twice.
  Audio::StopMusicAll2D();
  RunFor(0.6f);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(LogCount("StopMusicControl Stop fade CallBack"), 1);
}

TEST_F(AudioPlayManagerTest, TheLastMusicAskedForPlaysWhateverFadeItInterrupts) {
  AudioSource& music = StartTitleMusic();
  const struct {
    std::function<void()> beginFade;
    std::string wanted;
  } cases[] = {
      {[] { Audio::PlayMusic2D("bg_music_map"); }, "bg_music_main_1"},
      {[] { Audio::StopMusic2D(1); }, "bg_music_main"},
      {[] { Audio::PauseMusic2D(1, true); }, "bg_music_map"},
  };
  // The cases build on one another: the second and third start from the music that the case before
  // them asked for.
  for (const auto& [beginFade, wanted] : cases) {
    SCOPED_TRACE(wanted);
    beginFade();
    RunFor(0.2f);
    Audio::PlayMusic2D(wanted);
    RunFor(1);
    EXPECT_EQ(music.Clip()->Name(), wanted);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Volume(), 1);
  }
}

TEST_F(AudioPlayManagerTest, MusicThatIsNoLongerWantedNeitherStartsNorStartsAgain) {
  AudioSource& music = StartTitleMusic();
  // The level's music is asked for while the title music fades out, and while the map's rises.
  const struct {
    float after;
    std::vector<std::string> played;
  } cases[] = {{0.2f, {"bg_music_main"}}, {0.6f, {"bg_music_map", "bg_music_main"}}};
  for (const auto& [after, played] : cases) {
    SCOPED_TRACE(after);
    Audio::PlayMusic2D("bg_music_main_1");
    RunFor(1);
    played_.clear();
    Audio::PlayMusic2D("bg_music_map");
    // The old music takes about 0.5 s to fade out. At 0.2 s the map's music has not started and is
    // dropped; at 0.6 s it has, so it is recorded before the level's.
    RunFor(after);
    Audio::PlayMusic2D("bg_music_main");
    RunFor(1);
    EXPECT_EQ(played_, played);
    EXPECT_EQ(music.Clip()->Name(), "bg_music_main");
    EXPECT_EQ(music.Volume(), 1);
  }
}

TEST_F(AudioPlayManagerTest, MutingDuringAFadeOutEndsIt) {
  AudioSource& music = StartTitleMusic();
  Audio::PlayMusic2D("bg_music_map");
  RunFor(0.2f);
  // Muting must not strand the change of music: the new clip still takes over, at volume 0.
  Audio::SetMusicVolume(0);
  RunFor(1);
  EXPECT_EQ(music.Volume(), 0);
  EXPECT_EQ(music.Clip()->Name(), "bg_music_map");
}

TEST_F(AudioPlayManagerTest, PositionalSourcesLiveOnTheirOwner) {
  ExpectError("can not play 3d player, owner is null");
  Audio::PlayMusic3D(nullptr, "bg_music_map");

  GameObject& owner = GameObject::Create("Owner");
  Audio::PlayMusic3D(owner, "bg_music_map");
  Audio::PlaySFX3D(owner, "ui_win");
  Audio::SetSFXVolume(0.5f);
  ASSERT_EQ(Sources("Owner").size(), 2u);
  EXPECT_EQ(Sources("Owner")[1]->Volume(), 0.5f);
  Audio::ReleaseSFXAll3D();
  Step();
  EXPECT_EQ(Sources("Owner").size(), 1u);

  // The owner goes in the middle of a change of music.
  Audio::PlayMusic3D(owner, "bg_music_main");
  // bg_music_main is still waiting for the fade and goes with its owner, so it is absent from the
  // final list.
  Destroy(owner);
  Audio::PlaySFX3D(Vec2{3, 0}, "b_ice", 0.5f, /*delay=*/1);
  RunFor(1.1f);
  EXPECT_EQ(Sources("OneShotAudio")[0]->Volume(), 0.25f);
  RunFor(4);
  EXPECT_FALSE(GameObject::Find("OneShotAudio"));
  EXPECT_THAT(played_, ElementsAre("bg_music_map", "ui_win", "b_ice"));
}

}  // namespace
}  // namespace fp

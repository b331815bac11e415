#include <fmt/core.h>

#include <limits>

#include "engine/system/preferences.h"

#include "framework/player/record_keys.h"
#include "level/around_level.h"
#include "platform/host/player_prefs_manager.h"

namespace fp {
namespace {

// Runs of the game on the test's data folder, each killed at some moment after a winning shot.
class KeptWin : public AroundLevel {
 protected:
  static constexpr int kFirstLevel = 200, kFirstWinGold = 30;

  void SetUp() override {
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstInGame, 1);
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LoveCount, 5);
    RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::iNowPassLevelID, kFirstLevel - 1);
  }

  // Each run starts a little later than the one before, as it would on a phone, so that no life
  // comes back on its own and none is held back by a clock that went back.
  Strings Later() {
    return {"--fake", "--now", std::to_string(std::lround(kStartTime) + 20 * ++runs_)};
  }

  // What a restart finds of the level's win.
  struct Found {
    int passed, lives, gold, chests;
    bool stars, winMarked;
    bool operator==(const Found&) const = default;
    friend void PrintTo(const Found& found, std::ostream* out) {
      *out << fmt::format("passed {}, lives {}, gold {}, chests {}, stars {}, marked {}",
                          found.passed, found.lives, found.gold, found.chests, found.stars,
                          found.winMarked);
    }
  };
  static Found Stored(int level) {
    RecordManager::CleanCache();
    return {
        .passed = User().GetPassLevel(),
        .lives = Record(UserDataKey::Group, UserDataKey::LoveCount),
        .gold = User().GetUserGold(),
        .chests = Record(UserDataKey::Group, UserDataKey::ChestCount),
        .stars =
            RecordManager::GetData(LevelDataKey::Group).ContainsKey(LevelDataKey::LevelStar(level)),
        .winMarked = User().GetWinByLevel(level)};
  }

 private:
  int runs_ = 0;
};

// The elf that reaches the target is freed half a second after the shot leaves. From then on the
// level is won, whenever the game is killed: during the elf's flight, the bonus shots, the panel's
// slide or its stars. The restart finds the level passed, its life back, its chest counted and its
// first-win gold paid; or, killed before, all as it was but the life spent on the level.
TEST_F(KeptWin, AKillAfterTheWinningShotKeepsTheWinAndItsGold) {
  int level = kFirstLevel;
  for (const double seconds : {0.2, 0.6, 1.0, 2.0, 3.0, 3.5, 4.5, 5.5, 6.5, 8.0}) {
    WriteLevel({.rows = {"AJ A"}, .moves = 6, .target = 1, .number = level});
    const Found before = Stored(level);
    KillAfter({"wait 3", fmt::format("level {}", level), "wait 6", "launch 1 0",
               fmt::format("wait {}", seconds)},
              Later());
    DriveApart({"wait 3"}, Later());
    const bool won = seconds > 0.5;
    const Found expected = won ? Found{.passed = level,
                                       .lives = before.lives,
                                       .gold = before.gold + kFirstWinGold,
                                       .chests = before.chests + 1,
                                       .stars = true,
                                       .winMarked = true}
                               : Found{.passed = before.passed,
                                       .lives = before.lives - 1,
                                       .gold = before.gold,
                                       .chests = before.chests,
                                       .stars = false,
                                       .winMarked = false};
    EXPECT_EQ(Stored(level), expected) << "killed " << seconds << " s after the winning shot";
    level += won;
  }
}

// A save cut short, before its first write or between its two, is finished at the next start and
// counts nothing twice.
TEST_F(KeptWin, ASaveCutShortIsFinishedOnceAtTheNextStart) {
  for (const bool levelWritten : {false, true}) {
    SCOPED_TRACE(levelWritten ? "the level's records written" : "nothing written");
    const int level = kFirstLevel + levelWritten;
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LoveCount, 4);  // one spent on it
    const Found before = Stored(level);
    RecordTable& kept = RecordManager::GetData(UserDataKey::Group);
    kept.SetRecord(UserDataKey::WonLevelScore, 1500);
    kept.SetRecord(UserDataKey::WonLevelStar, 1);
    kept.SetRecord(UserDataKey::WonLevelPassedBefore, before.passed);
    kept.SetRecord(UserDataKey::WonLevelFirstWin, true);
    // A count of wins that is as high as it goes stays there.
    kept.SetRecord(UserDataKey::WonLevelWinsBefore, std::numeric_limits<int>::max());
    kept.SetRecord(UserDataKey::WonLevel, level);
    RecordManager::SaveData(UserDataKey::Group, kept);
    if (levelWritten) {
      RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::LevelStar(level), 1);
      RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::iNowPassLevelID, level);
    }
    DriveApart({"wait 3"}, Later());
    const Found expected{.passed = level,
                         .lives = 5,
                         .gold = before.gold + kFirstWinGold,
                         .chests = before.chests + 1,
                         .stars = true,
                         .winMarked = true};
    EXPECT_EQ(Stored(level), expected);
    EXPECT_EQ(Record(LevelDataKey::Group, LevelDataKey::LevelScore(level)), 1500);
    Preferences::Forget();
    EXPECT_EQ(PlayerPrefsManager::GetData(TAMBRELPLAYERPRFEFTYPE::TOTALPASSLEVELCOUNT),
              std::numeric_limits<int>::max());
  }
}

// The level that was passed before the win, kept for the save, is damaged: the save goes by what
// the other records show, and no count below zero reaches the platform's records.
TEST_F(KeptWin, ADamagedKeptLevelPassedBeforeIsFoundFromTheProgress) {
  const Found before = Stored(kFirstLevel);
  RecordTable& kept = RecordManager::GetData(UserDataKey::Group);
  kept.SetRecord(UserDataKey::WonLevelScore, 1500);
  kept.SetRecord(UserDataKey::WonLevelStar, 1);
  kept.SetRecord(UserDataKey::WonLevelPassedBefore, -7);
  kept.SetRecord(UserDataKey::WonLevelFirstWin, true);
  kept.SetRecord(UserDataKey::WonLevel, kFirstLevel);
  RecordManager::SaveData(UserDataKey::Group, kept);
  ExpectError("The record WonLevelPassedBefore holds");
  Start(Later());
  Do("wait 3");
  Quit();
  EXPECT_EQ(Stored(kFirstLevel).passed, kFirstLevel);
  EXPECT_EQ(Stored(kFirstLevel).gold, before.gold + kFirstWinGold);
  Preferences::Forget();
  EXPECT_EQ(PlayerPrefsManager::GetData(TAMBRELPLAYERPRFEFTYPE::TOTALATACTHLEVELCOUNT),
            kFirstLevel - 1);
}

}  // namespace
}  // namespace fp

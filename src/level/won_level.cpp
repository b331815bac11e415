#include "level/won_level.h"

#include "engine/math/saturate.h"
#include "engine/system/log.h"
#include "framework/core/record_manager.h"
#include "framework/player/chest_progress.h"
#include "framework/player/map_data.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "platform/host/player_prefs_manager.h"

namespace fp {
namespace {

using Prefs = TAMBRELPLAYERPRFEFTYPE;
using Key = UserDataKey;

int Kept(std::string_view key) { return RecordManager::GetIntRecord(Key::Group, key, 0); }

}  // namespace

WonLevel WonLevel::Keep(int level, int score, int star) {
  SaveKept();
  UserData& user = UserData::Instance();
  const WonLevel won{.level = level,
                     .score = score,
                     .star = star,
                     .passedBefore = user.GetPassLevel(),
                     .winsBefore = PlayerPrefsManager::GetData(Prefs::TOTALPASSLEVELCOUNT),
                     .firstWin = !user.GetWinByLevel(level)};
  RecordTable& group = RecordManager::GetData(Key::Group);
  group.SetRecord(Key::WonLevelScore, won.score);
  group.SetRecord(Key::WonLevelStar, won.star);
  group.SetRecord(Key::WonLevelPassedBefore, won.passedBefore);
  group.SetRecord(Key::WonLevelWinsBefore, won.winsBefore);
  group.SetRecord(Key::WonLevelFirstWin, won.firstWin);
  group.SetRecord(Key::WonLevel, won.level);
  RecordManager::SaveData(Key::Group, group);
  return won;
}

std::optional<WonLevel> WonLevel::Kept() {
  const int level = fp::Kept(Key::WonLevel);
  if (level <= 0) return std::nullopt;
  return WonLevel{
      .level = level,
      .score = fp::Kept(Key::WonLevelScore),
      .star = fp::Kept(Key::WonLevelStar),
      // Damaged, the level passed now is the best guess: the save either never came, or passed
      // the level already.
      .passedBefore =
          RecordManager::GetIntRecord(Key::Group, Key::WonLevelPassedBefore,
                                      UserData::Instance().GetPassLevel(), 0, MapData::iMaxLevelID),
      .winsBefore = fp::Kept(Key::WonLevelWinsBefore),
      .firstWin = RecordManager::GetBoolRecord(Key::Group, Key::WonLevelFirstWin, false)};
}

void WonLevel::SaveKept() {
  if (const std::optional<WonLevel> won = Kept()) {
    Log::Info("Saving the results of level {}, won before the game ended", won->level);
    won->Save();
  }
}

int WonLevel::Save() const {
  // A count below zero is damage, and counts on from none.
  const int wins = Saturate(std::max<int64_t>(winsBefore, 0) + 1);
  PlayerPrefsManager::SetData(Prefs::TOTALPASSLEVELCOUNT, wins);
  Log::Info("Levels won: {}", wins);
  PlayerPrefsManager::SetData(Prefs::TOTALATACTHLEVELCOUNT, passedBefore);

  UserData& user = UserData::Instance();
  const std::string starKey = LevelDataKey::LevelStar(level);
  const int beforeStar = MapData::StoredStars(level);
  const bool isFirstPass = level <= MapData::iMaxLevelID && passedBefore < level;
  {
    // Each of these says what the win makes of a record, and says it again the same if need be.
    const RecordManager::OneWrite levelRecords;
    RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::LevelScore(level), score);
    if (star >= beforeStar) RecordManager::SaveRecord(LevelDataKey::Group, starKey, star);
    if (isFirstPass) user.SetPassLevel(passedBefore + 1);
    if (level <= MapData::iMaxLevelID) user.OpenProps(user.GetPassLevel());
  }
  // These add up, and are written with the release of the kept level.
  const RecordManager::OneWrite grants;
  user.AddLoveCount(1);
  if (isFirstPass) ChestProgress::CountPass();
  if (firstWin) user.OweFirstWinGold(level, kFirstWinGold);
  RecordManager::SaveRecord(Key::Group, Key::WonLevel, 0);
  return beforeStar;
}

}  // namespace fp

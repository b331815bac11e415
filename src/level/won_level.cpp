#include "level/won_level.h"

#include "board/level_manager.h"
#include "engine/math/saturate.h"
#include "engine/system/log.h"
#include "framework/core/record_manager.h"
#include "framework/player/chest_progress.h"
#include "framework/player/map_data.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/player_prefs_manager.h"
#include "platform/host/tambrel_app_system.h"
#include "platform/host/tambrel_bridge.h"
#include "platform/host/tambrel_controller.h"

namespace fp {
namespace {

using Prefs = TAMBRELPLAYERPRFEFTYPE;
using Key = UserDataKey;

int Kept(std::string_view key) { return RecordManager::GetIntRecord(Key::Group, key, 0); }

// The level that the platform is still to hear of, or 0.
int Owed(std::string_view key) {
  return RecordManager::GetIntRecord(Key::Group, key, 0, 0, MapData::iMaxLevelID);
}

bool Take(std::string_view key, int level) {
  if (level <= 0 || Owed(key) != level) return false;
  RecordManager::SaveRecord(Key::Group, key, 0);
  return true;
}

bool IsAnythingOwed() {
  return Owed(Key::WonLevelReportOwed) != 0 || Owed(Key::WonLevelHookOwed) != 0;
}

// The hook asks the platform for the level's reward, which needs the login.
bool CanRunHook() { return TambrelAppEnvironment::isFake || !TambrelAppEnvironment::token.empty(); }

// In the order of an ordinary win: the report as the board pops, then the hook.
void RunOwedHookNow() {
  if (const int level = Owed(Key::WonLevelReportOwed); WonLevel::TakeReport(level)) {
    Log::Info("The host hears of level {}, won before the game ended", level);
    TambrelBridge::THIS().OnLevelWin(level);
  }
  const int level = Owed(Key::WonLevelHookOwed);
  if (!WonLevel::TakeHook(level)) return;
  Log::Info("The platform hears of level {}, won before the game ended", level);
  TambrelController::OnLevelWin(level);
  // The mystery box goes by the selected level, which the save moves on.
  LevelManager& levels = LevelManager::Instance();
  const int selected = levels.GetNowSelectLevel();
  if (selected == LevelManager::kNoLevel || selected == level) levels.SetNowSelectLevel(level + 1);
}

// In a frame of its own: a level may be on its way out.
Routine RunOwedHookOnceLoggedIn() {
  do {
    co_await NextFrame();
  } while (!CanRunHook());
  RunOwedHookNow();
}

}  // namespace

WonLevel WonLevel::Keep(int level, int score, int star) {
  SaveKept();
  // An earlier win that the platform is still to hear of is not lost to this one.
  if (IsAnythingOwed()) RunOwedHookNow();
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
  group.SetRecord(Key::WonLevelReportOwed, won.level);
  group.SetRecord(Key::WonLevelHookOwed, won.level);
  RecordManager::SaveData(Key::Group, group);
  return won;
}

bool WonLevel::TakeReport(int level) { return Take(Key::WonLevelReportOwed, level); }

bool WonLevel::TakeHook(int level) { return Take(Key::WonLevelHookOwed, level); }

void WonLevel::RunOwedHook() {
  if (!IsAnythingOwed()) return;
  const Ref<TambrelApp::TambrelSystem> system = TambrelApp::TambrelSystem::instance;
  if (!system) return RunOwedHookNow();
  system->StartRoutine(RunOwedHookOnceLoggedIn());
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

/*
 * Reads and writes settings through PlayerPrefsManager, each under the text that EnumName gives
 * for its key. Renaming an enumerator therefore leaves the value that players already stored under
 * the old name unread.
 */
#include "platform/host/archive_controller.h"

#include <fmt/core.h>

#include <set>
#include <string>

#include "engine/system/log.h"
#include "platform/host/player_prefs_manager.h"

namespace fp {

std::string ArchiveController::GetLastLoginDate() {
  return PlayerPrefsManager::GetData(EnumName(ArchiveKey::LastLoginDate), std::string());
}

void ArchiveController::SetLastLoginData(const std::string& date) {
  PlayerPrefsManager::SetData(EnumName(ArchiveKey::LastLoginDate), date);
}

int ArchiveController::GetCount(ArchiveKey key, int fallback) {
  return PlayerPrefsManager::GetData(EnumName(key), fallback);
}

int ArchiveController::GetTally(ArchiveKey key) {
  static std::set<std::string> logged;
  const int count = GetCount(key);
  if (count >= 0) return count;
  const std::string name(EnumName(key));
  // The set holds name and value together: PigTimes at -3 is logged once in a run, and logged
  // again only when it reads as another negative number, such as -4.
  if (logged.insert(fmt::format("{} {}", name, count)).second) {
    Log::Error("The preference {} holds {}, below zero, and reads as 0", name, count);
  }
  return 0;
}

void ArchiveController::SetCount(ArchiveKey key, int value) {
  PlayerPrefsManager::SetData(EnumName(key), value);
}

}  // namespace fp

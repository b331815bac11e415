#include "platform/host/archive_controller.h"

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

void ArchiveController::SetCount(ArchiveKey key, int value) {
  PlayerPrefsManager::SetData(EnumName(key), value);
}

}  // namespace fp

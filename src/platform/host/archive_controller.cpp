#include "platform/host/archive_controller.h"

#include <array>

#include "platform/host/player_prefs_manager.h"

namespace fp {
namespace {

std::string KeyText(ArchiveKey key) {
  constexpr std::array kNames = {
      "Music",      "Sound", "IsNewbie", "LastLoginDate", "LoginTimes", "DailyRewardGetTimes",
      "SpeedTimes", "Token", "Mackey",   "PigTimes"};
  return kNames.at(static_cast<size_t>(key));
}

}  // namespace

std::string ArchiveController::GetLastLoginDate() {
  return PlayerPrefsManager::GetData(KeyText(ArchiveKey::LastLoginDate), std::string());
}

void ArchiveController::SetLastLoginData(const std::string& date) {
  PlayerPrefsManager::SetData(KeyText(ArchiveKey::LastLoginDate), date);
}

int ArchiveController::GetCount(ArchiveKey key, int fallback) {
  return PlayerPrefsManager::GetData(KeyText(key), fallback);
}

void ArchiveController::SetCount(ArchiveKey key, int value) {
  PlayerPrefsManager::SetData(KeyText(key), value);
}

}  // namespace fp

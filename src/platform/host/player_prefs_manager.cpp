/*
 * Passes each call to the Preferences function for its type, with the key unchanged, so all
 * callers share one set of names. The type of the value or default picks the overload:
 * GetData(key, 0) reads an int, GetData(key, 0.0f) a float. Read a key with the type it was
 * written with.
 */
#include "platform/host/player_prefs_manager.h"

#include "engine/system/preferences.h"

namespace fp {

void PlayerPrefsManager::SetData(const std::string& key, int value) {
  Preferences::SetInt(key, value);
}

void PlayerPrefsManager::SetData(const std::string& key, int64_t value) {
  Preferences::SetInt64(key, value);
}

void PlayerPrefsManager::SetData(const std::string& key, float value) {
  Preferences::SetFloat(key, value);
}

void PlayerPrefsManager::SetData(const std::string& key, const std::string& value) {
  Preferences::SetString(key, value);
}

int PlayerPrefsManager::GetData(const std::string& key, int value) {
  return Preferences::GetInt(key, value);
}

int64_t PlayerPrefsManager::GetData(const std::string& key, int64_t value) {
  return Preferences::GetInt64(key, value);
}

float PlayerPrefsManager::GetData(const std::string& key, float value) {
  return Preferences::GetFloat(key, value);
}

std::string PlayerPrefsManager::GetData(const std::string& key, const std::string& value) {
  return Preferences::GetString(key, value);
}

bool PlayerPrefsManager::ISHaveKey(const std::string& key) { return Preferences::HasKey(key); }

void PlayerPrefsManager::DeleteKey(const std::string& key) { Preferences::DeleteKey(key); }

// The settings that ArchiveController stores go too, as they lie in the same store.
void PlayerPrefsManager::ClearData() { Preferences::DeleteAll(); }

}  // namespace fp

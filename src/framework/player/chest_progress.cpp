/*
 * Keeps the chest's count and grade in the player's records, where each change is saved at once.
 */
#include "framework/player/chest_progress.h"

#include "framework/core/record_manager.h"
#include "framework/player/map_data.h"
#include "framework/player/record_keys.h"

namespace fp {

namespace {

// Each level counts once, so neither figure can pass the number of levels.
int ReadCount(const char* key) {
  return RecordManager::GetIntRecord(UserDataKey::Group, key, 0, 0, MapData::iMaxLevelID);
}

}  // namespace

ChestProgress ChestProgress::Load() {
  return {.count = ReadCount(UserDataKey::ChestCount), .grade = ReadCount(UserDataKey::ChestGrade)};
}

// Starts from the stored count, not from a progress loaded earlier.
void ChestProgress::CountPass() {
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ChestCount, Load().count + 1);
}

// Needs a freshly loaded count that has reached Goal(). The surplus carries over: a count of 7
// with a goal of 5 leaves 2.
void ChestProgress::Spend() const {
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ChestCount, count - Goal());
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ChestGrade, grade + 1);
}

}  // namespace fp

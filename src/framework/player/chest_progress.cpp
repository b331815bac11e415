#include "framework/player/chest_progress.h"

#include "framework/core/record_manager.h"
#include "framework/player/record_keys.h"

namespace fp {

ChestProgress ChestProgress::Load() {
  return {.count = RecordManager::GetIntRecord(UserDataKey::Group, UserDataKey::ChestCount, 0),
          .grade = RecordManager::GetIntRecord(UserDataKey::Group, UserDataKey::ChestGrade, 0)};
}

void ChestProgress::CountPass() {
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ChestCount, Load().count + 1);
}

void ChestProgress::Spend() const {
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ChestCount, count - Goal());
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ChestGrade, grade + 1);
}

}  // namespace fp

#include "framework/player/chest_progress.h"

#include "framework/core/record_manager.h"

namespace fp {

ChestProgress ChestProgress::Load() {
  return {.count = RecordManager::GetIntRecord("UserData", "ChestCount", 0),
          .grade = RecordManager::GetIntRecord("UserData", "ChestGrade", 0)};
}

void ChestProgress::CountPass() {
  RecordManager::SaveRecord("UserData", "ChestCount", Load().count + 1);
}

void ChestProgress::Spend() const {
  RecordManager::SaveRecord("UserData", "ChestCount", count - Goal());
  RecordManager::SaveRecord("UserData", "ChestGrade", grade + 1);
}

}  // namespace fp

/*
 * Shows the win streak on a bar that fills frame by frame while its markers go straight to their
 * place, and wipes the streak when a level not yet passed is lost.
 */
#include "level/streak/continuous_item_arranger.h"

#include <algorithm>

#include "board/level_manager.h"
#include "engine/system/time.h"
#include "framework/core/record_manager.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"

namespace fp {
namespace {

constexpr float kFillPerSecond = 0.5f;

// With four entries, a streak of 6 reads entry 3. The list needs at least one entry, or the clamp
// has no valid range.
float AtStreak(const std::vector<float>& entries) {
  return entries[std::clamp<int>(ContinuousItemArranger::gSequenceCount, 0, entries.size() - 1)];
}

}  // namespace

bool ContinuousItemArranger::AppliesToLevel() {
  return LevelManager::Instance().iNowLevel > UserData::Instance().GetPassLevel();
}

void ContinuousItemArranger::Forfeit() {
  if (!AppliesToLevel()) return;
  gSequenceCount = 0;
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::SequenceWinCount, 0);
}

void ContinuousItemArranger::ShowGifts(const std::vector<Ref<GameObject>>& gifts) {
  for (int i = 0; i < std::ssize(gifts); ++i) gifts[i]->SetActive(i < gSequenceCount);
}

void ContinuousItemArranger::Init() {
  // Update fills the bar from here: at 0.5 a second, a target of 0.8 takes 1.6 seconds.
  mProgress->fillAmount = 0;
  for (GameObject& marker : {mIndicator, mFxRect}) {
    marker.SetLocalPosition({AtStreak(mProgressIndicatorPos), marker.LocalPosition().y});
  }
  mFxRect->SetActive(gSequenceCount > 0);
}

void ContinuousItemArranger::Update() {
  mProgress->fillAmount =
      std::min(mProgress->fillAmount + kFillPerSecond * Time::Delta(), AtStreak(mProgressAmount));
}

}  // namespace fp

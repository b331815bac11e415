// The part of a window that warns of losing the win streak, with the gifts that would go.
#pragma once

#include "engine/ui/text.h"
#include "framework/startup/game_entry.h"
#include "level/streak/continuous_item_arranger.h"

namespace fp {

struct StreakWarning {
  // Only while there is a streak to lose.
  void ShowStreakWarning() const {
    using Streak = ContinuousItemArranger;
    mHintText->SetActive(Streak::gSequenceCount > 0 && Streak::AppliesToLevel());
    mHintText->Get<Text>()->text = GameEntry::GetString("ContinuousWinLoseHint");
    Streak::ShowGifts(mLoseRewardItem);
  }

  std::vector<Ref<GameObject>> mLoseRewardItem;  // under mHintText
  Ref<GameObject> mHintText;
};

}  // namespace fp

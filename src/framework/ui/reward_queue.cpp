/*
 * Holds lists of rewards until a reward window can take them, and opens one if none is up. Lists
 * added while it loads are handed over together with the first.
 */
#include "framework/ui/reward_queue.h"

#include "framework/ui/reward_window.h"
#include "framework/ui/ui_manager.h"

namespace fp {

void RewardQueue::Add(std::vector<RewardType> list) {
  mReawrd.push_back(std::move(list));
  // The callback of a window that is loading takes this list too.
  if (!loading_) Open();
}

void RewardQueue::CreditAll() {
  // Emptied before crediting, so that a second call credits nothing twice.
  for (const auto& list : std::exchange(mReawrd, {})) {
    for (const RewardType& entry : list) entry.Credit();
  }
}

// A window that is already up takes the list and shows it in its turn.
void RewardQueue::Open() {
  if (const Ref<RewardWindow> window =
          UIManager::GetUI(TypeName(typeid(RewardWindow))).As<RewardWindow>()) {
    HandOver(window);
    return;
  }
  loading_ = true;
  UIManager::OpenUIAsync<RewardWindow>(Owned(*this, [this](UIWindowBase& window, const Arguments&) {
    loading_ = false;
    HandOver(window.Get<RewardWindow>());
  }));
}

void RewardQueue::HandOver(RewardWindow& window) {
  for (const auto& list : std::exchange(mReawrd, {})) window.Enqueue(list);
  window.Proceed();
}

}  // namespace fp

// Rewards that the player has been granted and the reward window has yet to land. The list is
// stored in the gold's group in the same write as what grants it (a purchase reported, the gold
// spent, the video counted), and an entry leaves it in the same write that credits it. However the
// game ends, each reward is then credited once: by the window, or at the next start.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/reward_type.h"

namespace fp {

class OwedRewards {
 public:
  // Stores `list` as owed together with what `cause` saves, in one write of each group, and returns
  // it marked, for UIManager::Reward.
  static std::vector<RewardType> Owe(std::vector<RewardType> list,
                                     const std::function<void()>& cause = {});
  // For a cause that is stored after its grant, in another file, which a kill can keep from the
  // disk: the grant is named `id`, kept under `key` in the gold's group in the write that owes it,
  // and a grant under the id kept there owes nothing more. The cause can then be stored again
  // without granting twice. The list comes back as the window is to show it.
  static std::vector<RewardType> OweOnce(std::vector<RewardType> list, std::string_view key,
                                         const std::string& id);
  // Credits an entry that Owe marked, unless it has been credited already.
  static void Pay(const RewardType& entry);
  // Credits all that is still owed: what a run left when it ended before its rewards landed.
  static void PayAll();
};

}  // namespace fp

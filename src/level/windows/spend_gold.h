// How every window takes gold.
#pragma once

#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"

namespace fp {

// When the player is short it takes nothing, opens the offer of free gold and gives false.
inline bool SpendGold(int price) {
  UserData& user = UserData::Instance();
  if (user.GetUserGold() < price) {
    UIManager::OpenUIWindow("AdGoldUIWindow");
    return false;
  }
  user.DelUserGold(price);
  return true;
}

inline void ShowGold(Text& counter) {
  counter.text = std::to_string(UserData::Instance().GetUserGold());
}

}  // namespace fp

// How every window takes gold.
#pragma once

#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"

namespace fp {

// When the player is short it opens the offer of free gold and gives false.
inline bool HasGold(int price) {
  if (UserData::Instance().GetUserGold() >= price) return true;
  UIManager::OpenUIWindow("AdGoldUIWindow");
  return false;
}

// When the player is short it takes nothing, opens the offer of free gold and gives false.
inline bool SpendGold(int price) {
  if (!HasGold(price)) return false;
  UserData::Instance().DelUserGold(price);
  return true;
}

inline void ShowGold(Text& counter) {
  counter.text = std::to_string(UserData::Instance().GetUserGold());
}

}  // namespace fp

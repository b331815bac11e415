// The lives shop: the player's lives, the wait for the next one, and two ways to get more.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

class BuyLoveUIWindow : public UIWindowBase {
 public:
  void OnOpen() override;

  Ref<Text> Title, LoveCountText, FullText, NextLoveText, TimeText;
  Ref<GameObject> LoveObj;  // the rows are clones of it
  std::vector<Ref<GameObject>> LoveList;

 private:
  void FillRows();
  Routine CountDown();
  void CloseButton();
};

}  // namespace fp

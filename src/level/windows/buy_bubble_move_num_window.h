// The offer when the moves have run out: more of them for gold or for a video. Closing it loses the
// level.
#pragma once

#include "framework/ui/ui_window_base.h"
#include "level/streak/streak_warning.h"
#include "platform/host/platform_hooks.h"

namespace fp {

class BuyBubbleMoveNumWindow : public UIWindowBase, public StreakWarning, public VideoRewardTarget {
 public:
  static inline Ref<BuyBubbleMoveNumWindow> Instance;

  void OnOpen() override;
  void CloseButton();
  void payGoldBubble();
  void payAdsBubble();
  void WatchVideoBack();
  void OnVideoWatched() override { WatchVideoBack(); }
  void ReceviceGoldChange();

  Ref<GameObject> BuyMoveObj, BuyMoveObj2;  // the layouts with and without the video
  Ref<Text> GoldText;                       // the player's gold
  Ref<Text> Title1Text, Title2Text, CenterText, CenterText2, PlayOnText, PlayOnText2, FreeVideoText;
  Ref<Text> GoldText1, GoldText2;  // the price

 private:
  void InitUI();
  void InitLanguage();
  // Counts the purchase in `purchases` once the moves are in.
  void PlayOn(int moves, int& purchases);
};

}  // namespace fp

// The bar over the map: gold, lives and cash, and the ways into the shops and the reward platform.
// While it is shown it refills the lives once a second.
#pragma once

#include "framework/ui/reward_target.h"
#include "framework/ui/ui_window_base.h"
#include "platform/host/platform_hooks.h"
#include "platform/pages/page_hooks.h"

namespace fp {

class Button;
class Image;

// Its listed controls are in a set order: fake mode leaves only the first two, and the last two
// are the host's games, which not every host has.
class TopUIWindow : public UIWindowBase,
                    public RewardTarget,
                    public CashDisplay,
                    public WithdrawEntryOwner {
 public:
  // The bar that opened last.
  static inline Ref<TopUIWindow> Instance;

  // On such a screen the bar keeps clear of a notch.
  static bool IsTallScreen();
  // The anchored position of TopUiObj, which is `usual` unless the screen or fake mode moves it.
  static Vec2 ContentPlace(Vec2 usual);

  void OnOpen() override;
  Routine EnterAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack, Arguments objs) override;

  void InitUI();
  void SetUserInfo();
  void ReceviceGoldChange(const Arguments& objs = {});

  void InitLoveTime();
  void CalcTime();
  void LoadTime();
  void LoadLove();
  void LoadLoveInfiniteTime();

  Vec2 LivesCounterPosition() const override { return LovePos->Position(); }
  Vec2 GoldCounterPosition() const override { return GoldPos->Position(); }
  void ShowSort() override;
  void HideSort() override;
  Ref<Text> CashLabel() const override;
  void HideWithdrawEntry() override { WithdrawObj->SetActive(false); }

  void ClickGoldAdd();
  void ClickLoveAdd();
  void ClickAvatar();
  void ClickCashInfo();
  void WithDrawButtonFun() { ClickCashInfo(); }
  void ClickSignCard();
  void ScratchCard();
  void SlotCard();
  void ClickLottery();
  void ClickWithdraw();

  void SetAsyncImage(const std::string& url, Image& image);

  Ref<Text> GoldObj;
  Ref<GameObject> GoldPos, LovePos;
  Ref<GameObject> CashText, SelfAvatar;
  Ref<Image> CashIcon;
  Ref<GameObject> UserInfo, LotteryObj, WithdrawObj;
  Ref<GameObject> LoveInfiniteObj;  // with the text "LoveInfiniteTime"
  Ref<GameObject> LoveObj;          // with "LoveText", "LoveFull" and "LoveTime"
  Ref<Button> CashInfoBt, WithDrawButton;
  Ref<GameObject> TopUiObj, TimingObj, WithDrawSkeleton;
  Ref<GameObject> LotteryIconCN, LotteryIconEN;
  Ref<Text> SignCardText, LotteyText, WithDrawText;
  Ref<Image> SignCardImage;
  int LoveFullTime = 0;  // seconds to the next life; 0 when the lives are full

 private:
  void Start() override;
  void OnEnable() override;

  void BindEntries();
  // Both buttons open the wallet, whatever was bound to them before.
  void BindCashButtons();
  void SetCaptions();
  void HideUnavailableEntries();
  void ShowUnlimited(bool unlimited);
  Routine UpdateViewLove();
  Routine UpdateLoveInfinite();

  RoutineId livesLoop_ = 0;
};

}  // namespace fp

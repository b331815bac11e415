// The player's wallet: the cash balance, the way to withdraw it, a little more cash for a video,
// and the music and sound switches. The third of its listed objects is the speed-up.
#pragma once

#include "framework/ui/ui_window_base.h"
#include "platform/pages/cash_requests.h"

namespace fp {

class Toast;

class walletUIWindow : public UIWindowBase {
 public:
  static inline Ref<walletUIWindow> Instance;

  void OnOpen() override;

  Ref<Image> walletAvatar;
  Ref<Text> cashBalance, shortTip, speedTimes;
  Ref<GameObject> musicOnBtn, musicOffBtn, soundOnBtn, soundOffBtn;
  Ref<Image> Iconzf;  // the way of payment
  Ref<Toast> toast;   // a child, so it comes and goes with the window

 private:
  static constexpr int MaxCount = 50;  // the speed-ups it promises; it never refuses one

  void OnEnable() override;
  void Update() override;
  void RefreshBalance();
  void ShowSpeedUpsLeft();
  void ShowSwitches();
  void Withdraw();
  void SpeedUp();
  void ObtainSpeedUpReward();
  void SwitchMusic();
  void SwitchSound();

  // In currency units.
  float currentCashBalance = 0;
  const float withdrawLimit = WithdrawThreshold();
  int updateTimes = 0;  // frames since the balance was last refreshed
};

}  // namespace fp

// The prize wheel. A video buys a spin, after which the wheel rests for five minutes.
#pragma once

#include <array>

#include "framework/ui/reward_type.h"
#include "framework/ui/ui_window_base.h"
#include "meta/wheel/wheel_rules.h"
#include "platform/host/platform_hooks.h"

namespace fp {

class LotterUIWindow : public UIWindowBase, public VideoRewardTarget {
 public:
  static constexpr float kSlotDegrees = 360.f / wheel::kSlots;
  static inline Ref<LotterUIWindow> Instance;

  void OnOpen() override;
  void ActivateTheLuckyDraw();

  Ref<Text> LotterText, WatchText, TitleText, TimeText;
  // Anticlockwise from the top. Each has an image and the child "IconNum".
  std::array<Ref<GameObject>, wheel::kSlots> LotterIconObj;
  Ref<GameObject> YuanPan;  // the disc
  Ref<GameObject> WatchVideo, WatchImage;
  Sprite WatchSprite, WatchSpriteHui;

 private:
  void Update() override { SetLotterTime(); }
  void OnVideoWatched() override { ActivateTheLuckyDraw(); }

  void InitUI();
  void ResLotteryUI();
  void InitLanguage();
  void SetLotterTime();
  void OnClickClose();
  void OnWatchClick();

  void startRotate();
  void ZPRotate();
  Routine StopRotate();
  void Reward();

  std::string sTime;          // the day that spins are counted for
  bool IsCanShow = true;      // false once a paying player has had the day's spins
  bool isTimeOver = false;    // the rest is over
  bool bFloat = true;         // the disc turns freely: the prize is not yet drawn
  bool IsWatchClick = false;  // a spin is running
  int iOverResult = -1;       // the prize number, from 1
  int iOverResultiRewardID = 1, iOverResultiRewardCount = 1;
  int64_t _iNowZhuanGetTime = 0;  // of the last spin
  RewardType prize_;              // of the running spin, owed from its draw until it is shown
};

}  // namespace fp

// The panel of a won level: its stars, the gold for a first win, and the tap that leads on to the
// next level.
#pragma once

#include "engine/physics/layer.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/result_panel_ui.h"
#include "platform/host/platform_hooks.h"
#include "platform/pages/page_hooks.h"

namespace fp {

class WinPanelUI : public Component,
                   public ResultPanelUI,
                   public WinVideoTarget,
                   public WithdrawHintOwner {
 public:
  // Of the colliders by which it finds its controls.
  static inline const Layers kControlLayer{"UI"};

  // The sequence of a win (win_panel_ui.cpp)

  void OpenYanhua() override;
  // The panel has arrived.
  void InitUI() override;
  void Startani() { StartRoutine(IEStartani()); }
  void WatchWinVideo();
  // Doubles the gold on offer, once.
  void WatchVideoCallBack() override;
  void GoToWithDrawFun();
  Ref<GameObject> WithdrawHint() const override { return GoToWithDraw; }

  // The chest and the piggy bank, which that sequence leaves out (win_panel_ui_entries.cpp)

  void InitBaoXiang();
  void OpenBaoxiang();
  void ShowAdChest(float time);
  // Drops a gem for each star into the piggy bank, and then offers the gold.
  void PlayJinzuSkeleton();

  Ref<GameObject> lihua1, lihua3;  // fireworks
  Ref<GameObject> StartBG1, StartBG2, StartBG3;
  Ref<GameObject> Start1, Start2, Start3;  // the stars
  Template fx_end_star;
  Ref<GameObject> GoldObj;       // the counter
  Ref<GameObject> shengliwenzi;  // the title; its animation completes exactly once
  Ref<GameObject> FreeVideo;
  Ref<GameObject> textwenzi;  // the hint to tap
  Ref<GameObject> GoldIcon;
  int index = 1;  // the star that goes into the piggy bank next
  Ref<Text> GoldNumText;
  bool IsWin = false;  // it takes a tap
  Ref<GameObject> JinzuSkeleton;
  Ref<Text> FreeVideoText;
  Ref<GameObject> BoxCloseObj, BoxOpenObj;
  Ref<Text> OpenText;
  Ref<Image> SliderImage;
  Ref<Text> SliderText;
  Ref<GameObject> BaoixngBG;
  Ref<GameObject> CoinsPos;
  Template CoinsObj;
  std::vector<Ref<GameObject>> gridBox;  // the coins in flight
  Ref<GameObject> GoToWithDraw;

 private:
  void Update() override;
  // Coins that have not landed are paid without their flight.
  void OnDestroy() override;
  void OnApplicationQuit() override;

  Routine IEStartani();
  Routine Playfx_end_star(int i, float delay, float fall);
  GameObject& Star(int i) const { return i == 0 ? Start1 : i == 1 ? Start2 : Start3; }
  void JinZuEnd(bool playFX);
  void OfferGold();
  void OnTap(Vec2 screenPoint);
  static Ref<GameObject> CandyTouchChecker(Vec2 screenPoint);
  void FlyCoins();
  Routine ShowPlay(float time);

  void PlayNextJinzu();
  void StateEnd();
};

}  // namespace fp

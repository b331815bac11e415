// The piggy bank. Only its purchase, which the host reports, breaks it and pays its gold out; the
// window's own button plays a video that earns nothing.
#pragma once

#include "framework/ui/ui_window_base.h"
#include "platform/host/platform_hooks.h"

namespace fp {

class jinzuUIWindow : public InstantWindow, public PiggyBankTarget {
 public:
  static inline Ref<jinzuUIWindow> Instance;

  void OnOpen() override;
  void OnClose() override { Settle(); }
  void OnUIDestroy() override { Settle(); }
  void PayBack() override;

  Ref<GameObject> jinzuPanel;  // the piggy at rest, with its texts and button
  Ref<GameObject> jinzuSkeleton;
  Ref<GameObject> jinzuBacj;       // the backdrop while it breaks
  Ref<GameObject> GoumaiSkeleton;  // the breaking piggy is a clone of it
  Ref<GameObject> PayButton;
  Sprite payFace, payFaceGrey;
  Ref<Text> goldNum, Paytext, Miaosu, TitleText;

 private:
  void OnApplicationQuit() override { Settle(); }

  void InitUI();
  void BuyButton();
  Routine PayOut();
  void EndBreaking();
  // The player has paid: gold that the animation has not handed over yet is credited without it.
  void Settle();

  Ref<GameObject> GoumaiSkeletonObj;
  bool payoutDue_ = false;
};

}  // namespace fp

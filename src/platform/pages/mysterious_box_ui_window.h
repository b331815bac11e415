// The mystery box that follows every third level. It holds that level's cash, and opens for a
// video. The second of its listed objects, the way to refuse it, shows only after a while.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

class mysteriousBoxUIWindow : public UIWindowBase {
 public:
  static inline Ref<mysteriousBoxUIWindow> Instance;

  void OnOpen() override { InitUI(); }
  void InitUI();
  void OnClickAgreement() { OpenBox(); }
  void OnClickRefuse();
  void OpenBox();
  void AfterOpenCommonBox();
  void HideReward(bool fs);

  Ref<Text> WithdrawGap;
  Ref<GameObject> BoxCN, BoxEN;
  bool isNewbie = false;  // it holds the newcomer reward instead, and needs no video

 private:
  void OnEnable() override;
  GameObject& WayOut() const { return m_objectList.at(1); }

  Tween delay_;
};

}  // namespace fp

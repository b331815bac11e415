// The seven-day sign-in: one gift for each calendar day, and a countdown to the next.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

class DayObjInit;

class SignDayWindow : public UIWindowBase {
 public:
  void OnOpen() override;

  Ref<GameObject> DayFourObj, DayThreeObj;  // the cells of each row are clones of these
  std::vector<Ref<GameObject>> SignList;
  Ref<GameObject> SignButton;
  Sprite SignSpriteHui, SignSprite;
  Ref<Text> SignText, SignBtnText, SigninTitleText;

 private:
  void FillCells();
  void InitSignBtn();
  // None when the cycle is finished for today.
  Ref<DayObjInit> NextCell() const;
  Routine HighlightSoon();
  Routine CountDown();
  void Claim();
  void CloseButton();
};

}  // namespace fp

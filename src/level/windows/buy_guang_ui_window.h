// Sells a full charge for one bucket; UserData::BuyMagicType says for which.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

class BuyGuangUIWindow : public UIWindowBase {
 public:
  void OnOpen() override;
  void CloseButton();
  void OnPayBtn();
  void ReceviceGoldChange();

  Ref<Text> TitleText;
  Ref<Image> LeftImage, RightImage;  // the bucket, and the shot that it gives
  Ref<Text> Miaoshu;                 // the description
  Ref<Text> PayBtnNum;               // the price
  Ref<Text> GoldNum;                 // the player's gold
  std::vector<Sprite> LeftSprite, RightSprite;

 private:
  void InitUI();
};

}  // namespace fp

// Sells packs of one booster or prop for gold; UserData::buySkillType says of which.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

// One pack.
class BuySkillItem : public Component {
 public:
  void InitBuySkill(int index);
  void SetSkillNum(int size, int price);
  void ClickPay();

  Ref<Image> SkillIcon;
  Ref<Text> SkillCount;
  Ref<Text> GoldNum;  // the price
  std::vector<Sprite> Icon;
  int _index = 1;  // the size of the pack
};

class BuySkillWindow : public UIWindowBase {
 public:
  // Opens it for an item from 0 to 5.
  static void Offer(int item);

  void OnOpen() override;
  void CloseButton();
  void ReceviceGoldChange();

  std::vector<Sprite> CenterImage;
  Ref<Image> CenterBG;
  std::vector<Ref<GameObject>> BuySkillList;
  Ref<GameObject> BuySkillItem;  // hidden; the three rows are its copies
  Ref<Text> GoldNum;             // the player's gold
  Ref<Text> Title, CenterText;

 private:
  void InitUI();
  void InitLanguage();
};

}  // namespace fp

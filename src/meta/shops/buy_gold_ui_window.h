// The gold shop: a short list of offers and, on request, all of them.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

class BuyGoldUIWindow : public UIWindowBase {
 public:
  void OnOpen() override;
  Routine EnterAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack, Arguments objs) override;

  void ShowButton();
  void CloseButton();

  Ref<GameObject> PackAgeItem, GoldItem;  // the rows are clones of these
  Ref<GameObject> BuyGoldShow;            // the row under the list that lengthens or shortens it
  Ref<GameObject> ContentH;
  Ref<Text> GoldNumText, TitleText, ShowText;
  Sprite ShowLessSprite, ShowMoreSprite;
  std::vector<Ref<GameObject>> GoldItemList;
  bool IsShowAll = false;

 private:
  void ShowList(bool all);
  void ShowGold();
};

// It has no content, and nothing opens it.
class CoinsPanelWindow : public UIWindowBase {};

}  // namespace fp

/*
 * Builds the gold shop as a column of cloned rows laid out from the top down. ShowList rebuilds
 * the column at each switch between the short and the full list, ends it with the switching row
 * and fits the scroll content to it. The balance is written on opening and again at each
 * UIFlushChane event.
 */
#include "meta/shops/buy_gold_ui_window.h"

#include "board/game_manager.h"
#include "engine/system/device.h"
#include "framework/data/shop_tables.h"
#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"
#include "level/level_texts.h"
#include "meta/shops/gold_offers.h"

namespace fp {
namespace {

constexpr float kRowGap = 8;
constexpr float kRoomUnderFullList = 60;
constexpr float kEnterSeconds = 0.25f;
constexpr float kTallScreenDrop = 60;

// The order here is the order on screen.
std::vector<PayGoldKey> ShortList() {
  return {PayGoldKey::PACKAGE699, PayGoldKey::PACKAGE299, PayGoldKey::Bubble_499_01,
          PayGoldKey::Bubble_099_01};
}

template <class Row>
GameObject& AddRow(GameObject& original, PayGoldKey key) {
  GameObject& row = Clone(original, original.Parent());
  row.name = EnumName(key);
  row.Get<Row>()->InitData(static_cast<int>(key));
  return row;
}

}  // namespace

void BuyGoldUIWindow::OnOpen() {
  ShowList(/*all=*/false);
  ShowGold();
  AddOnClickListener("CloseButton", &BuyGoldUIWindow::CloseButton);
  AddOnClickListener("ShowButton", &BuyGoldUIWindow::ShowButton);
  AddOnClickListener("BuyGoldShow", &BuyGoldUIWindow::ShowButton);
  AddEventListener(GameEventEnum::UIFlushChane, [this] { ShowGold(); });
  TitleText->text = WindowText("Shoptitle");
}

// The window starts one screen height up and slides down to 0, or to -60 when GetFullScreen holds.
// The routine itself ends at once; the slide's callback reports completion, so it copies the
// arguments, which do not outlive the routine.
Routine BuyGoldUIWindow::EnterAnim(UIAnimCallBack l_animComplete, UICallBack l_callBack,
                                   Arguments objs) {
  m_bgMask->SetActive(true);
  m_uiRoot->SetLocalPosition({gameObject().LocalPosition().x, Screen::height});
  Slide({0, GameManager::GetFullScreen() ? -kTallScreenDrop : 0}, kEnterSeconds,
        [=, this] { l_animComplete(*this, l_callBack, objs); });
  co_return;
}

void BuyGoldUIWindow::ShowButton() { ShowList(!IsShowAll); }

void BuyGoldUIWindow::CloseButton() {
  if (IsShowAll) {
    for (GameObject& row : GoldItemList) {
      row.FindChild("CenterImage/fx_shangdian_star")->SetActive(false);
    }
  }
  UIManager::CloseUIWindow(*this);
}

void BuyGoldUIWindow::ShowList(bool all) {
  IsShowAll = all;
  ShowText->text = WindowText(all ? "ShopRemark2" : "ShopRemark1");
  GetImage("ShowButton").sprite = all ? ShowLessSprite : ShowMoreSprite;

  // The list is emptied before its rows are destroyed, so the new rows start from an empty one.
  for (GameObject& row : std::exchange(GoldItemList, {})) Destroy(row);
  // A scroll still in motion would otherwise carry the content away from the top, where the next
  // step puts it.
  ContentH->GetInParents<ScrollView>()->StopMovement();
  ContentH->SetAnchoredPosition({ContentH->AnchoredPosition().x, 0});

  // The top edge of the next row, falling below zero as rows are added. Rows are placed by their
  // middle: with rows 100 high, the first stands at -50, the next top edge is -108 and the second
  // row stands at -158.
  float offset = 0;
  const auto place = [&offset](GameObject& row) {
    row.SetLocalPosition({0, offset - row.Size().y / 2}).SetActive(true);
    offset -= row.Size().y + kRowGap;
  };
  for (const PayGoldKey key : all ? DataPayGold::Keys() : ShortList()) {
    // The choice of row rests on the order of the enum: a new bundle key must be declared before
    // Bubble_9999_01.
    const bool isBundle = key < PayGoldKey::Bubble_9999_01;
    GoldItemList.emplace_back(isBundle ? AddRow<GoldPackItem>(PackAgeItem, key)
                                       : AddRow<GoldsItem>(GoldItem, key));
    place(GoldItemList.back());
  }
  // This row is placed like the others but kept out of GoldItemList, so it survives the next
  // rebuild.
  place(BuyGoldShow);
  // Two offers and this row, each 100 high, come to 3 * 108 = 324, or 384 in the full list.
  ContentH->SetSizeDelta({0, -offset + (all ? kRoomUnderFullList : 0)});
}

void BuyGoldUIWindow::ShowGold() {
  GoldNumText->text = std::to_string(UserData::Instance().GetUserGold());
}

}  // namespace fp

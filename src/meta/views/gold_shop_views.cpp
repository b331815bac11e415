/*
 * Builds the object trees of three windows and hands their builders to RegisterWindow. A builder
 * makes panels, labels and buttons, and stores those that the window or row classes use in their
 * fields. The gold shop is a dialog around a scrolled list; its two kinds of rows are made as
 * prototypes by BuildBundle and BuildGoldPack, which share the card, the goods picture and the
 * lettering. RegisterGoldShopViews is the one function here that other code can call.
 */
#include "framework/views/window_views.h"
#include "meta/shops/ad_gold_ui_window.h"
#include "meta/shops/buy_gold_ui_window.h"
#include "meta/shops/gold_offers.h"
#include "meta/views/meta_windows.h"
#include "meta/views/window_pieces.h"

namespace fp {
namespace {

// Also the width of the list itself, so a card fills it from side to side.
constexpr float kRowWidth = 584;

// The amounts of gold in both kinds of rows and in the free offer take this look, so a change here
// reaches them together.
TextStyle GoldLetters(float size) { return kit::Outlined(size, Rgb(0x7a3e00), Rgb(0xffe96b)); }

// Rows hang from the top of the list, so that they stay put when it grows.
GameObject& MakeCard(Component& row, std::string_view sprite, float height) {
  GameObject& card = row.gameObject().SetAnchor({0.5f, 1}).SetSize({kRowWidth, height});
  card.Add<Image>(Sprite(sprite));
  return card;
}

Image& AddGoods(GameObject& card, Vec2 position, float radius) {
  // A radius of 72 gives a picture 144 across, with the sparkles spread over the same 72.
  Image& goods = kit::Icon(card, "CenterImage", "", position, 2 * radius);
  kit::Sparkles(goods.gameObject().AddChild("fx_shangdian_star"), {}, radius);
  return goods;
}

void BuildBundle(GoldPackItem& row) {
  GameObject& card = MakeCard(row, "Kit/card_gold", 252);
  AddImage(card, "Niche", "Shop/niche", {-181, 3});
  row.CenterImage = AddGoods(card, {-181, 22}, 72);
  kit::Icon(card, "Coin", "Icon/coin", {-246, -78}, 44);
  row.GoldNum = kit::Label(card, "GoldNum", {-160, -78}, {128, 46}, GoldLetters(36));
  row.PackName = kit::Label(card, "PackName", {98, 88}, {340, 46}, kit::Plain(33));

  GameObject& items = kit::Panel(card, "Items", "Kit/rounded", {98, 21}, {354, 84});
  items.Get<Image>()->color = Rgb(0xfffaf0);
  GameObject& slots = Lineup(items, "Slots", {}, {57, 0});
  // The size of IconObj sets how many slots there are. The first slot's names have no number and
  // the later ones count from 1: "Icon", "Icon1", "Icon2".
  for (size_t k = 0; k < row.IconObj.size(); ++k) {
    const std::string suffix = k == 0 ? "" : std::to_string(k);
    GameObject& slot = kit::Group(slots, "Slot" + suffix).SetScale(0.9f);
    kit::Icon(slot, "Icon" + suffix, "", {0, 9}, 64);
    kit::Label(slot, "NumText" + suffix, {0, -25}, {62, 34}, kit::Outlined(25));
    row.IconObj[k] = slot;
  }
  // The chain ends in Label, so the field receives the text on the button and not the button.
  row.PayBtnText = kit::Button(card, "PayButton", kit::Green, {98, -63}, {240, 68})
                       .OnClick(row, &GoldPackItem::OnPayButton)
                       .Label("PayBtnText");
}

void BuildGoldPack(GoldsItem& row) {
  GameObject& card = MakeCard(row, "Kit/card", 140);
  kit::Glow(card, {-204, 3}, 150);
  row.CenterImage = AddGoods(card, {-204, 5}, 52);
  row.GoldText =
      kit::Label(card, "GoldText", {-18, 4}, {200, 64}, kit::LeftAligned(GoldLetters(48)));
  row.PayText = kit::Button(card, "PayButton", kit::Green, {180, 7}, {184, 72})
                    .OnClick(row, &GoldsItem::OnPayClick)
                    .Label("PayText");
}

void BuildGoldShop(BuyGoldUIWindow& window) {
  constexpr Vec2 kList{kRowWidth, 884};
  kit::Dialog dialog(window, UIType::Normal, {668, 1090});
  dialog.Body().SetAnchoredPosition({0, -36});
  window.TitleText = dialog.Title("TitleText");
  window.GoldNumText = kit::Pill(dialog, "GoldNumText", "Icon/coin", {10, 428}, {230, 50});

  ScrollView& list = kit::Scroller(dialog, "List", {0, -56}, kList, kList);
  // Fixed to the top edge and stretched to the list's width. With the pivot at the top as well,
  // added height extends the content downwards.
  GameObject& content = list.content->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
  window.ContentH = content;
  window.PackAgeItem = Prototype(content, "PackAgeItem", BuildBundle);
  window.GoldItem = Prototype(content, "GoldItem", BuildGoldPack);

  kit::Control more = kit::Button(content, "BuyGoldShow", kit::Blue, {}, {340, 60});
  window.BuyGoldShow = more.Object().SetAnchor({0.5f, 1});
  window.ShowText = more.WithIcon("Shop/more", "ShowButton").Label("ShowText");
  // Found again by the name given to WithIcon above, so the two strings must stay the same.
  kit::Tappable(window.BuyGoldShow->FindChild("ShowButton"));
  // The icon starts out with this same sprite; change both together.
  window.ShowMoreSprite = Sprite("Shop/more");
  window.ShowLessSprite = Sprite("Shop/fewer");
  dialog.Close();
}

void BuildFreeGold(AdGoldUIWindow& window) {
  kit::Dialog dialog(window, UIType::Normal, {600, 720});
  GameObject& showcase = Showcase(dialog, {0, 110});
  kit::Pulse(AddImage(showcase, "Cauldron", "Shop/free_gold", {0, -12}).gameObject(), 0.02f, 2);
  kit::Sparkles(showcase, {0, 10}, 130);

  GameObject& offer = kit::Panel(dialog, "Offer", "Kit/inset", {0, -108}, {500, 100});
  kit::Icon(offer, "Coin", "Icon/coin", {-96, 0}, 84);
  // Read from the window's own constant, so the offer follows it: a kGold of 50 would show as
  // "+50".
  kit::Label(offer, "Amount", {42, 2}, {190, 84}, GoldLetters(66),
             "+" + std::to_string(AdGoldUIWindow::kGold));

  kit::Control watch = kit::Button(dialog, "WatchVideo", kit::Green, {0, -238}, {360, 100});
  window.WatchText = watch.WithIcon("Icon/video").Label("WatchText");
  kit::Pulse(watch, 0.025f);
  window.TitleText = dialog.Title("TitleText");
  dialog.Close();
}

// Needs no parts of its own, so it fills none of the window's fields.
void BuildCoinsPanel(CoinsPanelWindow& window) { kit::Overlay(window, UIType::Normal); }

}  // namespace

void RegisterGoldShopViews() {
  // A builder's parameter type is what ties it to its window class.
  RegisterWindow(BuildGoldShop);
  RegisterWindow(BuildFreeGold);
  RegisterWindow(BuildCoinsPanel);
}

}  // namespace fp

// The three windows of a level that sell something for gold.
#include "framework/player/user_data.h"
#include "framework/views/window_views.h"
#include "level/views/level_windows.h"
#include "level/windows/buy_bubble_move_num_window.h"
#include "level/windows/buy_guang_ui_window.h"
#include "level/windows/buy_skill_window.h"

namespace fp {
namespace {

// Builds three shop windows out of shared pieces: a purse above the dialog, a showcase for the
// goods and a button with the price. The moves window holds two alternative layouts, both made by
// AddMovesOffer, and the taller one has room for a video button. The booster window holds one
// inactive pack made by BuildPack, and the charge window shows two pictures side by side. Builders
// store the controls in the window's fields, and the pictures that can change are kept there as
// lists of sprites.
constexpr float kOfferWidth = 580, kOfferHeight = 640, kVideoRowHeight = 112;

// The player's gold, over the dialog's ribbon.
Text& AddPurse(GameObject& parent, std::string name, float dialogTop) {
  // The purse sits 124 above the dialog's top: for the tall moves offer that is 376 + 124 = 500.
  return kit::Pill(parent, std::move(name), "Icon/coin", {8, dialogTop + 124}, {200, 52});
}

std::vector<Sprite> ItemIcons() {
  std::vector<Sprite> icons;
  // The place in the list is the item's number, so whoever reads it can use the item as the index.
  for (int item = 0; item < UserData::kPropCount; ++item) icons.emplace_back(PropIcon(item));
  return icons;
}

// A patch of night sky with a light in it, to show the goods on.
GameObject& AddShowcase(GameObject& parent, Vec2 position, Vec2 size) {
  GameObject& showcase = kit::Panel(parent, "Showcase", "Play/night", position, size);
  // Taking 16 off both sides leaves a margin of 8 all round: a showcase of 440 by 230 gets a light
  // of 424 by 214.
  GameObject& light = kit::Group(showcase, "Light", {}, size - 16.f);
  // The rays are 1.1 times as wide as the showcase, so without the clip they would spill over its
  // frame.
  light.Add<ClipRect>();
  kit::Rays(light, {}, size.x * 1.1f, Rgb(0xffc8f0, 0.55f));
  kit::Sparkles(light, {}, size.y * 0.5f);
  // The outer panel is returned, not the clipped light, so goods put on it may move past the edge
  // without being cut.
  return showcase;
}

// Carries the controls of one layout back to BuildBuyMoves, which spreads them over the window's
// numbered fields.
struct MovesOffer {
  Ref<GameObject> body;
  Ref<Text> title, words, playOn, price;
};

// Both layouts hang from the same height. `suffix` tells their controls apart.
MovesOffer AddMovesOffer(GameObject& root, const std::string& suffix, float height) {
  kit::Dialog dialog(root, {kOfferWidth, height}, "BuyMoveObj" + suffix);
  // Keeps the tops level. A height of 752 gives y = 0 and a top at 376; a height of 640 gives y =
  // 56 and a top at 56 + 320 = 376.
  dialog.Body().SetLocalPosition({0, (kOfferHeight + kVideoRowHeight - height) / 2});
  // Titles and prices are numbered 1 and 2, unlike the other controls, whose names simply end in
  // the suffix.
  MovesOffer offer{.body = dialog.Body(),
                   .title = dialog.Title(suffix == "" ? "Title1Text" : "Title2Text")};
  dialog.Close("CloseButton" + suffix);

  // This and the rows below are measured from the top of the dialog, so they fall in the same
  // places in both layouts.
  GameObject& goods = AddShowcase(dialog, {0, dialog.Top() - 204}, {440, 230});
  GameObject& moves =
      kit::Pulse(kit::Icon(goods, "Moves", "Play/moves", {-104, 0}, 180).gameObject());
  // A child of the picture, so the number pulses along with it.
  kit::Label(moves, "Count", {}, {130, 100}, kit::Outlined(72), "+8");
  kit::Icon(goods, "And", "Icon/plus", {8, 0}, 48);
  kit::Bob(kit::Icon(goods, "Charge", "Charge/2", {118, 4}, 170).gameObject(), {0, 5});
  offer.words = kit::Label(dialog, "CenterText" + suffix, {0, dialog.Top() - 384}, {440, 96},
                           kit::Wrapped(kit::Plain(32)));

  GameObject& pay =
      kit::Button(dialog, "PlayOnButton" + suffix, kit::Green, {0, dialog.Top() - 512}, {440, 92});
  const TextStyle lettering = kit::Outlined(42, kit::RimOf(kit::Green));
  offer.playOn = kit::Label(pay, "PlayOnText" + suffix, {-92, 0}, {200, 80}, lettering);
  kit::Icon(pay, "Coin", "Icon/coin", {52, 0}, 60);
  offer.price =
      kit::Label(pay, suffix == "" ? "GoldText1" : "GoldText2", {140, 0}, {112, 80}, lettering);
  return offer;
}

void BuildBuyMoves(BuyBubbleMoveNumWindow& window) {
  constexpr float kTall = kOfferHeight + kVideoRowHeight;
  GameObject& root = kit::Window(window, UIType::Normal);
  window.GoldText = AddPurse(root, "GoldText", kTall / 2);

  const MovesOffer first = AddMovesOffer(root, "", kTall);
  window.BuyMoveObj = first.body;
  window.Title1Text = first.title;
  window.CenterText = first.words;
  window.PlayOnText = first.playOn;
  window.GoldText1 = first.price;
  // Only the tall layout has this row. The pay button lies at 376 - 512 = -136, so this one is 120
  // lower, with 30 left between the two.
  window.FreeVideoText = kit::Button(first.body, "FreeVideoButton", kit::Blue, {0, -256}, {440, 88})
                             .WithIcon("Icon/video")
                             .Label("FreeVideoText");

  // Lies over the first layout, so the two are not meant to be seen together.
  const MovesOffer second = AddMovesOffer(root, "2", kOfferHeight);
  window.BuyMoveObj2 = second.body;
  window.Title2Text = second.title;
  window.CenterText2 = second.words;
  window.PlayOnText2 = second.playOn;
  window.GoldText2 = second.price;
  // One warning serves both layouts and is placed by the bottom of the tall one, at -376.
  AddStreakWarning(window, root, -kTall / 2);
}

void BuildPack(GameObject& row) {
  // Added first, because the pay button below binds its click to this component.
  BuySkillItem& pack = row.Add<BuySkillItem>();
  pack.Icon = ItemIcons();
  kit::Panel(row, "Card", "Kit/inset", {}, {470, 104});
  pack.SkillIcon = kit::Icon(row, "SkillIcon", "", {-176, 0}, 88);
  pack.SkillCount = kit::Label(row, "SkillCount", {-80, 0}, {90, 64}, kit::Outlined(44));
  pack.GoldNum = kit::Button(row, "PayButton", kit::Green, {116, 4}, {208, 72})
                     .OnClick(pack, &BuySkillItem::ClickPay)
                     .WithIcon("Icon/coin")
                     .Label("GoldNum");
}

void BuildBuySkill(BuySkillWindow& window) {
  kit::Dialog dialog(window, UIType::Normal, {580, 820});
  window.GoldNum = AddPurse(dialog, "GoldNum", dialog.Top());
  window.Title = dialog.Title("Title");
  dialog.Close();
  window.CenterImage = ItemIcons();
  window.CenterBG = kit::Icon(AddShowcase(dialog, {0, 228}, {440, 190}), "CenterBG", "", {}, 150);
  kit::Bob(window.CenterBG->gameObject(), {0, 6});
  window.CenterText = kit::Label(dialog, "CenterText", {0, 76}, {470, 90}, kit::Wrapped());

  // A negative y step turns the row into a column that runs downwards. The cards are 104 high and
  // 118 apart, which leaves 14 between them.
  GameObject& packs = AddRow(dialog, "Packs", {0, -156}, {0, -118});
  window.BuySkillItem = Template("BuySkillItem", BuildPack).Instantiate(packs);
  // Inactive, so the column leaves it out when it centres the packs.
  window.BuySkillItem->SetActive(false);
}

void BuildBuyCharge(BuyGuangUIWindow& window) {
  kit::Dialog dialog(window, UIType::Normal, {kOfferWidth, kOfferHeight});
  window.GoldNum = AddPurse(dialog, "GoldNum", dialog.Top());
  window.TitleText = dialog.Title("TitleText");
  dialog.Close();
  for (const char* bucket : {"1", "2", "3", "4"}) {
    // The two lists grow together, so one index gives a matching pair: index 0 is "Charge/1" and
    // "Spell/1".
    window.LeftSprite.emplace_back(std::string("Charge/") + bucket);
    window.RightSprite.emplace_back(std::string("Spell/") + bucket);
  }
  GameObject& goods = AddShowcase(dialog, {0, 116}, {440, 230});
  window.LeftImage = kit::Icon(goods, "LeftImage", "", {-116, 4}, 170);
  kit::Bob(kit::Icon(goods, "Gives", "Play/arrow", {2, 0}, 56).gameObject().SetRotation(90), {0, 4},
           1);
  window.RightImage = kit::Icon(goods, "RightImage", "", {120, 0}, 180);
  kit::Pulse(window.RightImage->gameObject());
  window.Miaoshu = kit::Label(dialog, "Miaoshu", {0, -70}, {450, 116}, kit::Wrapped());
  window.PayBtnNum = kit::Button(dialog, "PayButton", kit::Green, {0, -200}, {260, 92})
                         .WithIcon("Icon/coin")
                         .Label("PayBtnNum");
}

}  // namespace

void RegisterPurchaseWindows() {
  RegisterWindow(BuildBuyMoves);
  RegisterWindow(BuildBuySkill);
  RegisterWindow(BuildBuyCharge);
}

}  // namespace fp

/*
 * Builds the window that offers lives and registers it. A heart with beating wings, moved by a rig
 * made here, carries the count; below it come a panel for the waiting time and a lineup of offers.
 * BuildLivesShop makes the frame and passes BuildOffer on as the builder of the offer prototype.
 */
#include "engine/animation/skeleton.h"
#include "framework/views/window_views.h"
#include "meta/shops/buy_love_ui_window.h"
#include "meta/shops/love_item.h"
#include "meta/views/meta_windows.h"
#include "meta/views/window_pieces.h"

namespace fp {
namespace {

// Both wings share one sprite, place and list of turns. The left one hangs under "mirror", whose x
// scale of -1 brings {66, 0} to {-66, 0} and reverses the turn, so the wings beat in symmetry.
Rig WingedHeartRig() {
  Rig rig({{.name = "right", .sprite = "Dialogs/wing", .at = {66, 0}},
           {.name = "mirror", .scale = {-1, 1}},
           {.name = "left", .parent = "mirror", .sprite = "Dialogs/wing", .at = {66, 0}},
           {.name = "heart", .sprite = "Dialogs/heart"}});
  // Each list ends on the value it begins with, so the loop shows no jump.
  rig.Add("beat", 1.4f)
      .Turn("right", {8, -16, 8})
      .Turn("left", {8, -16, 8})
      .Scale("heart", {1, 1.07f, 1, 1.05f, 1, 1, 1, 1});
  return rig;
}

void BuildOffer(LoveItem& row) {
  GameObject& card = row.gameObject().SetSize({520, 144});
  card.Add<Image>(Sprite("Kit/card"));
  kit::Glow(card, {-190, 3}, 140, Rgb(0xff9cc0));
  row.IconObj = kit::Icon(card, "IconObj", "", {-190, 5}, 108).gameObject();
  row.LIconObj = {Sprite("Dialogs/hearts"), Sprite("Icon/heart_30_minutes"),
                  Sprite("Icon/heart_120_minutes")};
  row.Miaosu = kit::Label(card, "Miaosu", {-42, 5}, {180, 112}, kit::Wrapped(kit::Plain(27)));

  kit::Control button = kit::Button(card, "BuyLoveBtn", kit::Green, {150, 7}, {184, 80});
  row.BuyLoveBtn = button.OnClick(row, &LoveItem::PayLove);
  row.PayNumText = InkLabel(button, "PayNumText").gameObject();
  GameObject& mark = kit::Icon(button, "Image", "Icon/coin", {-50, 0}, 56).gameObject();
  // The price hangs on the coin and goes wherever the coin goes: 76 from a coin at -50 puts it at
  // 26 on the button.
  row.GoldNum = kit::Label(mark, "Text", {76, 0}, {96, 56}, kit::Outlined(34)).gameObject();
  row.FreeVideoIcon = Sprite("Icon/video");
  row.FreeVideoBtnImg = Sprite("Kit/button_green");
  row.FreeVideoBtnImgGrey = Sprite("Kit/button_grey");
}

void BuildLivesShop(BuyLoveUIWindow& window) {
  kit::Dialog dialog(window, UIType::Normal, {620, 860});
  GameObject& showcase = Showcase(dialog, {0, 184});
  GameObject& heart = kit::Bob(kit::Group(showcase, "Heart", {0, 8}), {0, 6}, 1.4f);
  heart.Add<Skeleton>(WingedHeartRig()).Opening("beat", /*loop=*/true);
  // A child of the bobbing heart, so the count moves with it, while the sparkles stay with the
  // showcase.
  window.LoveCountText =
      kit::Label(heart, "LoveCountText", {0, 8}, {120, 104}, kit::Outlined(84, Rgb(0x8c1240)));
  kit::Sparkles(showcase, {0, 10}, 135);

  GameObject& wait = kit::Panel(dialog, "Wait", "Kit/inset", {0, -14}, {500, 68});
  // Spans -220 to 220, across NextLoveText (-214 to 6) and TimeText (73 to 203), so showing it
  // together with them would print one over the other.
  window.FullText = kit::Label(wait, "FullText", {}, {440, 52}, kit::Plain(34));
  window.NextLoveText = kit::Label(wait, "NextLoveText", {-104, 0}, {220, 52}, kit::Plain(32));
  window.TimeText = kit::Label(wait, "TimeText", {138, 1}, {130, 56}, kit::Outlined(38));
  kit::Icon(window.TimeText->gameObject(), "Clock", "Icon/clock", {-94, 0}, 58);

  window.LoveObj = Prototype(Lineup(dialog, "Offers", {0, -214}, {0, -152}), "LoveObj", BuildOffer);
  window.Title = dialog.Title();
  dialog.Close();
}

}  // namespace

void RegisterLivesShopView() { RegisterWindow(BuildLivesShop); }

}  // namespace fp

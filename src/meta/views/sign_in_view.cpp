/*
 * Builds the sign-in window: a banner, two rows for the days and the claim button. The rows get
 * prototypes of a day's cell, not finished days. Both kinds of cell come from one function, which
 * works out the layout from the cell's size, so a new size needs no other numbers changed.
 */
#include <algorithm>

#include "framework/views/window_views.h"
#include "meta/dialogs/day_obj_init.h"
#include "meta/dialogs/sign_day_window.h"
#include "meta/views/meta_windows.h"
#include "meta/views/window_pieces.h"

namespace fp {
namespace {

constexpr Vec2 kNarrowCell{132, 184}, kWideCell{180, 196};
constexpr float kGap = 12;
constexpr float kTabHeight = 44, kAmountHeight = 42, kAmountLift = 32;
// The reward pictures come at their own size, 96 units, taller than the room between the day's tab
// and the amount; they are scaled down to leave this much above and below them.
constexpr float kRewardPicture = 96, kPictureMargin = 6;

// Heights are measured from the cell's middle. In the narrow cell, 184 high, the top is 92 and the
// amount sits at -60. The tab ends at 49 and the amount's box begins at -39, so the picture is
// centred at 5 with 88 - 12 = 76 units of room.
void BuildCell(DayObjInit& day, std::string_view card, Vec2 size) {
  GameObject& cell = day.gameObject().SetSize(size);
  cell.Add<Image>(Sprite(card));
  const float top = size.y / 2, amountY = kAmountLift - top;
  GameObject& tab = kit::Panel(cell, "Tab", "Dialogs/day_tab", {0, top + 1 - kTabHeight / 2},
                               {size.x, kTabHeight});
  day.DayNumText = kit::Label(tab, "DayNumText", {}, {size.x - 24, 40},
                              kit::Outlined(25, kit::RimOf(kit::Blue)));
  const float roomTop = top + 1 - kTabHeight, roomBottom = amountY + kAmountHeight / 2;
  const float room = roomTop - roomBottom - 2 * kPictureMargin;
  day.IconImage = kit::Icon(cell, "IconImage", "", {0, (roomTop + roomBottom) / 2}, kRewardPicture);
  // 76 of 96 gives a scale of about 0.79 in the narrow cell, and 88 of 96 about 0.92 in the wide
  // one. The minimum keeps a roomier cell from enlarging the picture.
  day.IconImage->gameObject().SetScale(std::min(1.f, room / kRewardPicture));
  day.IconNumText = kit::Label(cell, "IconNumText", {0, amountY}, {size.x - 24, kAmountHeight},
                               kit::Outlined(31));

  // A dark veil over the whole cell. The stamp is its child, so switching off this one object
  // hides both.
  day.OKobj = kit::Panel(cell, "OKobj", "Kit/rounded", {}, size);
  day.OKobj->Get<Image>()->color = kit::kInk.WithAlpha(0.38f);
  AddImage(day.OKobj, "Image", "Dialogs/stamp", {0, -4});

  // The ring stands out 15 units on each side, more than the gap of 12 between cells, so it
  // reaches over the neighbours' edges.
  day.HuanObj = kit::Pulse(kit::Panel(cell, "HuanObj", "Dialogs/day_ring", {}, size + 30.f), 0.02f);
  kit::Sparkles(day.HuanObj, {0, -8}, 58);
}

void BuildEarlyDay(DayObjInit& day) { BuildCell(day, "Kit/card", kNarrowCell); }
void BuildLateDay(DayObjInit& day) { BuildCell(day, "Kit/card_gold", kWideCell); }

void BuildSignIn(SignDayWindow& window) {
  kit::Dialog dialog(window, UIType::Normal, {668, 880});
  GameObject& banner = kit::Panel(dialog, "Banner", "Kit/panel", {0, 258}, {576, 164});
  kit::Glow(banner, {-164, 0}, 230);
  kit::Pulse(AddImage(banner, "Gifts", "Dialogs/gifts", {-164, 4}).gameObject().SetScale(0.82f),
             0.025f, 2);
  kit::Sparkles(banner, {-164, 6}, 80);
  window.SignText =
      kit::Label(banner, "SignText", {104, 0}, {300, 124}, kit::Wrapped(kit::Outlined(31)));

  // The step is the cell's width plus the gap, 144 here and 192 for the late days, so it follows
  // the cell's size.
  window.DayFourObj = Prototype(Lineup(dialog, "EarlyDays", {0, 66}, {kNarrowCell.x + kGap, 0}),
                                "DayFourObj", BuildEarlyDay);
  window.DayThreeObj = Prototype(Lineup(dialog, "LateDays", {0, -140}, {kWideCell.x + kGap, 0}),
                                 "DayThreeObj", BuildLateDay);

  kit::Control claim = kit::Button(dialog, "SignButton", kit::Green, {0, -316}, {360, 96});
  window.SignButton = claim;
  window.SignBtnText = InkLabel(claim);
  // Both faces are handed over, so the window can change the button's look without building
  // another.
  window.SignSprite = Sprite("Kit/button_green");
  window.SignSpriteHui = Sprite("Kit/button_grey");
  window.SigninTitleText = dialog.Title("SigninTitleText");
  dialog.Close();
}

}  // namespace

void RegisterSignInView() { RegisterWindow(BuildSignIn); }

}  // namespace fp

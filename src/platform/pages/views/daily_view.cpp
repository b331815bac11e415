// The daily cash page.
#include "engine/scene/template.h"
#include "framework/ui/toast.h"
#include "platform/host/language_controller.h"
#include "platform/pages/daily/daily_item_controller.h"
#include "platform/pages/daily/daily_page_controller.h"
#include "platform/pages/daily/daily_system.h"
#include "platform/pages/pages_controller.h"
#include "platform/pages/views/page_pieces.h"
#include "platform/pages/views/page_views.h"

namespace fp {
namespace {

// The last cell is as wide as a full row: 3 * 180 + 2 * 12 = 564. A change to the cell, the gap or
// the columns has to be carried over to it.
constexpr Vec2 kCell{180, 186}, kLastCell{564, 136};
constexpr float kGap = 12;
constexpr int kColumns = 3;

// A heap that grows with the day.
void AddHeap(GameObject& cell, int day) {
  // The icons shrink as their number grows: a lone one is 92 wide, day 2 has 78 and day 6 has 66.
  const float side = day == 1 ? 92 : 84 - 3 * day;
  // Up to three icons stand in front and the rest behind. Day 5 has 3 in front at -8 and 2 behind
  // at 16, while day 2 has no back row and keeps its icons at 0.
  const int front = day <= 3 ? day : 3, back = day - front;
  for (const auto& [count, y] : {std::pair(back, 16.f), {front, back > 0 ? -8.f : 0.f}}) {
    for (int i = 0; i < count; ++i) {
      // Centres the row on the cell: three icons stand at -42, 0 and 42, two at -21 and 21. The
      // turn below grows with the distance from the middle, 10.5, 0 and -10.5 for three, which
      // fans them out.
      const float x = (i - (count - 1) / 2.f) * 42;
      page::CashIcon(cell, {x, y}, side).gameObject().SetRotation(-x / 4);
    }
  }
}

DailyItemController& AddCell(GameObject& dialog, int day, Vec2 place, Vec2 size) {
  GameObject& cell = kit::Panel(dialog, "Day" + std::to_string(day), "Kit/card", place, size);
  DailyItemController& item = cell.Add<DailyItemController>();
  item.dayNumber = day;
  page::Audible(kit::Tappable(kit::PopIn(cell, 0.1f + 0.04f * day)))
      .OnClick(item, &DailyItemController::OnClick);
  item.highlight = kit::Panel(cell, "Highlight", "Kit/card_gold", {}, size);
  kit::Rays(item.highlight, {}, size.y, kWhite);

  const bool last = day == DailySystem::kDays;
  const Vec2 tabPlace = last ? Vec2{-192, 2} : Vec2{0, 66};
  GameObject& tab =
      kit::Panel(cell, "Tab", last ? "Cash/tab_pink" : "Cash/tab", tabPlace, {136, 42});
  item.dayNum = kit::Label(tab, "dayNum", {0, 1}, {116, 40}, kit::Outlined(25),
                           LanguageController::Format(page_text::kDay, std::to_string(day)))
                    .gameObject();
  if (last) {
    kit::Sway(kit::Icon(cell, "Chest", "Cash/big_prize", {-12, 6}, 200).gameObject(), 2);
    kit::Sparkles(cell, {-12, 0}, 64);
    item.cashNum = kit::Label(cell, "cashNum", {180, 2}, {176, 70}, page::Prize(38));
  } else {
    AddHeap(cell, day);
    item.cashNum = kit::Label(cell, "cashNum", {0, -58}, {160, 50}, page::Prize(36));
  }

  // The stamp is a child of this cover, so showing or hiding gotSymbol takes both along.
  item.gotSymbol = kit::Panel(cell, "gotSymbol", "Kit/rounded", {0, 2}, size - Vec2{8, 12});
  item.gotSymbol->Get<Image>()->color = Rgb(0xf3dcb2, 0.6f);
  kit::PopIn(
      kit::Icon(item.gotSymbol, "Stamp", "Cash/stamp", last ? Vec2{180, 0} : Vec2{0, -28}, 108)
          .gameObject());
  return item;
}

void BuildDailyPage(DailyPageController& daily) {
  GameObject& screen = page::Screen(daily);
  kit::Dialog dialog = page::Dialog(screen, {648, 1020});
  daily.dailybg = AddImage(dialog, "dailybg", "Common/dailybg_cn", {0, 350});
  page::Say(kit::Label(daily.dailybg->gameObject(), "Slogan", {-108, -10}, {300, 120},
                       kit::Wrapped(kit::Outlined(34))),
            page_text::kComeEveryDay);
  page::Say(dialog.Title(), page_text::kDailyCash);
  page::Audible(dialog.Close()).OnClick(daily, &DailyPageController::Hide);

  for (int i = 0; i + 1 < DailySystem::kDays; ++i) {
    // For i = 4 the factors are 1 - 1 = 0 and -1, so day 5 stands at 0, 156 - 198 = -42, in the
    // middle of the second row.
    const Vec2 place = Vec2{0, 156} + (kCell + kGap) * Vec2(i % kColumns - 1, -(i / kColumns));
    daily.dailyItems.push_back(AddCell(dialog, i + 1, place, kCell));
  }
  // Its top, -215 + 68 = -147, lies one gap of 12 under the bottom of a second row, -42 - 93 =
  // -135. A third row would run into it. Added last, it also keeps dailyItems in the order of the
  // days.
  daily.dailyItems.push_back(AddCell(dialog, DailySystem::kDays, {0, -215}, kLastCell));

  constexpr Vec2 kButtonPlace{0, -376}, kButtonSize{440, 96};
  kit::Control claim =
      page::Audible(kit::Button(dialog, "btnNormal", kit::Green, kButtonPlace, kButtonSize))
          .OnClick(daily, &DailyPageController::OnNormalClick);
  daily.btnNormal = kit::Pulse(claim, 0.03f);
  daily.textNormalBtn = claim.Label("textNormalBtn");
  // Makes room for the video sign. The label becomes 340 wide and starts at -170, while the sign,
  // centred at -212 and 78 wide, reaches to about -173.
  daily.textNormalBtn->gameObject().SetSize(kButtonSize - Vec2{100, 8});
  daily.videoSign = page::VideoSign(claim);
  // Lies exactly over btnNormal, so the two are meant to be shown in turn. It takes no presses and
  // has no click sound.
  kit::Control done = kit::Button(dialog, "btnGray", kit::Grey, kButtonPlace, kButtonSize);
  done.Object().Get<Button>()->interactable = false;
  daily.btnGray = done;
  daily.cashTomorrow = done.Label("cashTomorrow");
  daily.toast = kit::ToastBanner(screen).Get<Toast>();
}

}  // namespace

void RegisterDailyView() { Template::Register(PagesController::kDailyCanvas, BuildDailyPage); }

}  // namespace fp

/*
 * Builds the map's top bar with its counters, its account row and the column of entries on the
 * right, and hands the parts that change later to the window through its fields. BuildTopBar lays
 * the solid backgrounds first, then each group of controls, and ends by rebuilding m_objectList
 * from what the kit has registered. The heights are functions, since they depend on the screen;
 * the backgrounds and TopBarReach use the same ones, so that what is drawn and what is reported
 * agree.
 */
#include "meta/views/top_bar_view.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/ui/canvas.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/kit/kit.h"
#include "meta/top_bar/top_ui_window.h"
#include "meta/views/side_button.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/pages/daily/daily_system.h"

namespace fp {
namespace {

// The bar holds the player's account; lives and gold hang under it on a tab. In fake mode there is
// no account, and they move up into the bar.
constexpr float kBarHeight = 92;
constexpr float kNotch = 60;
constexpr Vec2 kUsualContentPlace{0, -74};
constexpr float kCountersY = -54;  // within the content
constexpr Vec2 kCounterSize{176, 46};

// The purse of the withdraw entry, with each market's money peeping out of it.
Rig PurseRig() {
  // Both parts hang from the root, so that squashing the root squashes money and purse together,
  // while the money's own moves and turns leave the purse still. The money has no sprite of its
  // own here: a clip supplies it.
  Rig rig({{.name = "root"},
           {.name = "money", .parent = "root", .at = {0, 16}, .scale = {0.62f, 0.62f}},
           {.name = "purse", .parent = "root", .sprite = "Map/purse", .at = {-1, 5}}});
  const std::pair<const char*, const char*> kClips[] = {{"withdraw1", "Common/icon_cash_cn"},
                                                        {"withdraw2", "Common/icon_cash"},
                                                        {"withdraw3", "Common/ruppe_icon"}};
  for (const auto& [clip, money] : kClips) {
    // The clips differ only in the picture they show. Each track ends on the value it starts with
    // (0, 0 and 1), so a repeat joins without a jump.
    rig.Add(clip, 2)
        .Show("money", {money})
        .MoveY("money", {0, 12, 9, 12, 0, 0})
        .Turn("money", {0, 10, -8, 8, 0, 0})
        .Squash("root", {1, 1.06f, 1, 1, 0.94f, 1});
  }
  return rig;
}

void AddPlus(GameObject& counter, std::string name) {
  // The centre lies 8 inside the capsule's right end: 176 / 2 - 8 = 80.
  kit::RoundButton(counter, std::move(name), kit::Green, {kCounterSize.x / 2 - 8, 1}, 44)
      .WithIcon("Icon/plus");
}

Text& CounterText(GameObject& parent, std::string name, std::string text = {}) {
  // The box runs from -58 to 54, and so stops short of the plus, whose left edge is at 80 - 22 =
  // 58.
  return kit::Label(parent, std::move(name), {-2, 0}, {112, kCounterSize.y}, kit::Outlined(27),
                    std::move(text));
}

void BuildCounters(TopUIWindow& window, GameObject& content) {
  const Vec2 iconPlace{-kCounterSize.x / 2, 0};

  GameObject& gold = kit::Capsule(content, "Gold", {120, kCountersY}, kCounterSize);
  window.GoldPos = kit::Icon(gold, "GoldPos", "Icon/coin", iconPlace, 64).gameObject();
  window.GoldObj = CounterText(gold, "GoldObj");
  AddPlus(gold, "GoldAdd");

  GameObject& lives = kit::Capsule(content, "Lives", {-106, kCountersY}, kCounterSize);
  // An empty mark at the icon's place. It is a child of the capsule and not of LoveObj or
  // LoveInfiniteObj, so switching either of those leaves it alone.
  window.LovePos = kit::Group(lives, "LovePos", iconPlace);
  GameObject& counted = kit::Group(lives, "LoveObj");
  kit::Icon(counted, "Heart", "Icon/heart", iconPlace, 68);
  kit::Label(counted, "LoveText", iconPlace + Vec2{0, 2}, {48, 44},
             kit::Outlined(28, kit::RimOf(kit::Pink)));
  // LoveFull and LoveTime take the same spot, so only one of them should be on at a time.
  CounterText(counted, "LoveFull", GameEntry::IsEnglish() ? "Full" : "已满");
  CounterText(counted, "LoveTime");
  window.LoveObj = counted;
  // Lies exactly over LoveObj, with its own heart and text. The two are separate groups so that
  // each can be switched as a whole.
  GameObject& unlimited = kit::Group(lives, "LoveInfiniteObj");
  kit::Pulse(kit::Icon(unlimited, "Heart", "Icon/heart_unlimited", iconPlace, 68).gameObject());
  CounterText(unlimited, "LoveInfiniteTime");
  window.LoveInfiniteObj = unlimited;
  AddPlus(lives, "LoveAdd");
}

void BuildAccount(TopUIWindow& window, GameObject& root) {
  // Measured from the top of the screen to the middle of the bar's lowest 92, and 3 up from there:
  // -92 + 46 + 3 = -43, or -103 on a tall screen, where the notch's 60 stays free above the
  // account.
  GameObject& account = kit::Group(root, "UserInfo", {0, -TopBarHeight() + kBarHeight / 2 + 3});
  window.UserInfo = account.SetAnchor({0.5f, 1});

  GameObject& avatar = kit::RoundButton(account, "TopAvatar", kit::Gold, {-300, 2}, 72);
  window.SelfAvatar = kit::Icon(avatar, "SelfAvatar", {}, {}, 64).gameObject();

  GameObject& cash = kit::Capsule(account, "CashInfoBt", {-62, 0}, {290, 54});
  window.CashInfoBt = cash.Add<Button>();
  window.CashIcon = kit::Icon(cash, "CashIcon", {}, {-132, 0}, 78);
  window.CashText =
      kit::Label(cash, "CashText", {16, 0}, {220, 54}, kit::Outlined(34, kit::kInk, kit::kGold))
          .gameObject();

  kit::Control withdraw = kit::Button(account, "WithDrawButton", kit::Green, {224, 3}, {216, 60});
  withdraw.Label("Text", GameEntry::IsEnglish() ? "Withdraw" : "提现");
  window.WithDrawButton = withdraw;
}

void BuildEntries(TopUIWindow& window, GameObject& root) {
  GameObject& column = SideColumn(root, Side::Right);
  // They belong with the map, and stay under a window that the bar is raised over.
  column.Add<Canvas>(kWindowSortingOrder - 1);
  const auto add = [&](std::string name, Vec2 place, std::string_view icon = {}) -> GameObject& {
    return SideButton(column, std::move(name), place, icon);
  };
  // The first row's caption has two lines.
  const auto row = [](int index) { return SideRow(index) - Vec2{0, 18}; };

  GameObject& card = add("SignCard", SideRow(0));
  window.SignCardImage = kit::Icon(card, "SignCardImage", {}, {0, 3}, 76);
  kit::Pulse(kit::Icon(card, "RedPoint", "Kit/dot", {36, 36}, 36).gameObject(), 0.12f)
      .Add<DailyRedPointController>();
  window.SignCardText = SideCaption(card, "SignCardText");
  // Room for two lines, set close together. The text starts at the top of its box, so a caption of
  // one line stays up by the card and does not sink to the middle.
  window.SignCardText->style.lineSpacing = 0.8f;
  window.SignCardText->style.vertical = Align::Start;
  window.SignCardText->gameObject().SetSize({120, 62}).SetAnchoredPosition({0, -68});

  GameObject& lottery = add("Lottery", row(4));
  window.LotteryObj = lottery;
  // Both pictures are built on the same spot, one for each language, and the window gets both so
  // that it can show the one it needs.
  window.LotteryIconCN = AddImage(lottery, "LotteryIconCN", "Map/lottery_cn").gameObject();
  window.LotteryIconEN = AddImage(lottery, "LotteryIconEN", "Map/lottery_en").gameObject();
  window.LotteyText = SideCaption(lottery, "LotteyText");

  // Last in the column, so that it leaves no gap when its week is over.
  const int games = !TambrelAppEnvironment::isOversea ? 0 : 2;
  // Overseas the scratch card and the slots take rows 1 and 2, and this entry row 3. Elsewhere
  // games is 0 and it takes row 1, the very place where ScratchCard is built, so there the two
  // must not show together.
  GameObject& withdraw = add("Withdraw", row(1 + games));
  window.WithdrawObj = withdraw;
  window.WithDrawSkeleton = kit::Group(withdraw, "WithDrawSkeleton");
  window.WithDrawSkeleton->Add<Skeleton>(PurseRig());
  window.WithDrawText = SideCaption(withdraw, "WithDrawText");
  GameObject& clock = kit::Capsule(withdraw, "Clock", {0, -82}, {118, 28});
  window.TimingObj =
      kit::Label(clock, "TimingObj", {}, {108, 28}, kit::Plain(17, kit::kGold)).gameObject();

  // Built in every flavour, even where the withdraw entry takes their rows, because BuildTopBar
  // looks both up by name and needs to find them.
  SideCaption(add("ScratchCard", row(1), "Map/scratch_card"), "Text", "Scratch");
  SideCaption(add("SlotCard", row(2), "Map/slot_machine"), "Text", "Slots");
}

// Part of the bar's panel and of TopBarReach, but not of TopBarHeight, which stops at the gold
// edge.
constexpr float kBarShadow = 8;

// Reaches 54 below the middle of the counters. If ContentPlace leaves the usual place as it is,
// that is 54 - (-74 - 54) = 182, of which 31 lie below the capsules, 46 high.
float TabHeight() { return 54 - (TopUIWindow::ContentPlace(kUsualContentPlace).y + kCountersY); }

// Hangs from the top of the screen, and keeps presses from the map under it.
GameObject& AddSolid(GameObject& root, std::string name, std::string_view sprite, Vec2 size) {
  // It starts above the screen, where its upper corners do not show.
  constexpr float kHidden = 40;
  // Both the place and the height grow by kHidden, so the lower edge stays at size.y below the top
  // of the screen: a height of 100 gives a panel of 140 that starts 40 above it.
  GameObject& solid =
      kit::Panel(root, std::move(name), sprite, {0, kHidden}, size + Vec2{0, kHidden});
  solid.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).Add<PointerTarget>();
  return solid;
}

}  // namespace

float TopBarHeight() { return kBarHeight + (TopUIWindow::IsTallScreen() ? kNotch : 0); }

float TopBarReach() {
  const float bar = TopBarHeight() + kBarShadow;
  // In fake mode BuildTopBar adds no tab, so only the bar counts. Otherwise the lower edge wins,
  // such as 182 for the tab against 92 + 8 = 100 for the bar.
  return TambrelAppEnvironment::isFake ? bar : std::max(bar, TabHeight());
}

void BuildTopBar(TopUIWindow& window) {
  GameObject& root = kit::Overlay(window, UIType::Fixed);
  if (!TambrelAppEnvironment::isFake) {
    AddSolid(root, "Tab", "Kit/panel", {490, TabHeight()});
  }
  // The anchors stretch the bar from one side of the screen to the other, which is why its own
  // width is 0.
  AddSolid(root, "Bar", "Kit/bar_top", {0, TopBarHeight() + kBarShadow}).SetAnchors({0, 1}, {1, 1});

  // Must be set before BuildCounters, which gets it as the parent of the gold and the lives.
  window.TopUiObj = kit::Group(root, "TopUiObj", kUsualContentPlace).SetAnchor({0.5f, 1});
  BuildCounters(window, window.TopUiObj);
  BuildAccount(window, root);
  BuildEntries(window, root);

  // The kit has listed everything, but the window hides its entries by their places in the list.
  const auto everything = std::exchange(window.m_objectList, {});
  // The order is the contract: GoldAdd is at 0 and SlotCard at 7, and moving a name changes which
  // entry the window hides. Every name must match, letter for letter, an object built above,
  // because the result of the search is dereferenced at once.
  for (const char* name : {"GoldAdd", "LoveAdd", "TopAvatar", "SignCard", "Lottery", "Withdraw",
                           "ScratchCard", "SlotCard"}) {
    window.m_objectList.push_back(
        *std::ranges::find(everything, name, [](const auto& object) { return object->name; }));
  }
}

}  // namespace fp

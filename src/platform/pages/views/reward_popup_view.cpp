// The reward popup, and the coins that fly from it.
#include "engine/animation/skeleton.h"
#include "engine/scene/template.h"
#include "engine/system/device.h"
#include "engine/ui/canvas.h"
#include "platform/pages/cash_icon_controller.h"
#include "platform/pages/common_reward_ani.h"
#include "platform/pages/pages_controller.h"
#include "platform/pages/views/page_pieces.h"
#include "platform/pages/views/page_views.h"

namespace fp {
namespace {

constexpr int kCoins = 7;
// The label's places are given for a screen of this height, and hang from the top of any other.
constexpr float kUsualHeight = 1280;
constexpr Vec2 kLabelPlace{80, 540};
constexpr Vec2 kLabelIcon{-128, 0};
// The notes come out of the label's plate, between its icon and its right end, so that they stand
// over the counter that they add to and over nothing else.
constexpr float kFirstNote = 40, kNoteGap = 34;

// It pops up out of the label at `start`, and darts into the label's icon at `goal`.
Rig CoinRig(Vec2 start, Vec2 goal, float turn) {
  Rig rig({{.name = "coin"},
           {.name = "glow", .parent = "coin", .sprite = "Particle/glow", .color = kit::kGold},
           {.name = "cash", .parent = "coin", .sprite = CashIconController::IconPath()}});
  const Timing flight{{0, 0.3f, 0.8f}, Ease::InQuad};
  rig.Add(CommonRewardAni::kCoinClip, 0.85f)
      .MoveX("coin", {start.x, start.x, goal.x}, flight)
      .MoveY("coin", {start.y - 24, start.y, goal.y}, flight)
      .Scale("coin", {0, 1.1f, 1, 0.8f, 0}, {{0, 0.16f, 0.3f, 0.78f, 0.85f}})
      .Turn("cash", {0, turn, 0});
  return rig;
}

GameObject& BuildCoinLayer() {
  GameObject& layer = GameObject::Create("layerAni");
  layer.SetActive(false);
  layer.Add<ScreenCanvas>(page::kCoinsOrder);
  CommonRewardAni& animation = layer.Add<CommonRewardAni>();

  GameObject& top = kit::Group(layer, "Top", {-kLabelPlace.x, -kUsualHeight / 2});
  top.SetAnchor({0.5f, 1});
  GameObject& label = kit::Panel(top, "Balance", "Kit/panel", kLabelPlace, {340, 108});
  kit::Pulse(page::CashIcon(label, kLabelIcon, 130).gameObject(), 0.07f, 0.3f);
  animation.CashBalance = kit::Label(label, "CashBalance", {44, 2}, {210, 84}, page::Prize(58));
  animation.Balance = label;

  // The top of the screen holds the counters, so the label stops lower down: right of the witch
  // on the win panel, over the board in a level, or under a page that fills the screen.
  const float height = Screen::CanvasSize().y;
  const auto aboveBottom = [&](float x, float rise) {
    return Vec2{kLabelPlace.x + x, kUsualHeight / 2 - height + rise};
  };
  const std::vector<Vec2> homes{aboveBottom(170, 250), aboveBottom(0, height / 2),
                                aboveBottom(0, 100), kLabelPlace};
  const Vec2 goal = kLabelIcon + (homes.front() - kLabelPlace) +
                    Vec2{0, kLabelPlace.y + (height - kUsualHeight) / 2};
  animation.SetHomes(homes, goal, [](GameObject& coinLayer, Vec2 coinGoal) {
    std::vector<Ref<Skeleton>> coins;
    for (int i = 0; i < kCoins; ++i) {
      const Vec2 start = coinGoal + Vec2{kFirstNote + kNoteGap * i, i % 2 == 0 ? 8.f : -8.f};
      const float turn = 12.f * (i % 3 - 1);
      coins.push_back(kit::Group(coinLayer, "Coin").Add<Skeleton>(CoinRig(start, coinGoal, turn)));
    }
    return coins;
  });
  return layer;
}

void BuildPopup(CommonRewardController& popup) {
  GameObject& screen = page::Screen(popup, page::kPopupOrder);
  kit::FadeIn(kit::Rays(screen, {0, 80}, 1300, Rgb(0xffd94a, 0.35f)).gameObject(), 0.5f);
  kit::Dialog dialog = page::Dialog(screen, {600, 780});
  GameObject& showcase = page::Showcase(dialog, {0, 116}, {516, 390});
  page::Say(dialog.Title(), page_text::kCongratulations);
  popup.RewardBg = kit::Icon(showcase, "RewardBg", {}, {0, 10}, 480);
  kit::Pulse(kit::PopIn(popup.RewardBg->gameObject(), 0.12f), 0.015f, 1.8f);
  kit::Sparkles(showcase, {0, 30}, 170);

  GameObject& plaque = kit::Panel(dialog, "Plaque", "Cash/plaque", {0, -92}, {400, 124});
  popup.cashAmount = kit::Label(plaque, "cashAmount", {0, 5}, {310, 104}, page::Prize(78));
  kit::PopIn(plaque, 0.25f);
  popup.shortTip = kit::Label(dialog, "shortTip", {0, -184}, {500, 48}, kit::Plain(28));

  kit::Control button =
      page::Audible(kit::Button(dialog, "ObtainButton", kit::Green, {0, -276}, {380, 100}))
          .OnClick(popup, &CommonRewardController::OnButtonClick);
  popup.buttonText = button.Label("buttonText");
  popup.videoSign = page::VideoSign(kit::Pulse(button, 0.03f));
  popup.closeBtn = kit::PopIn(
      page::Audible(dialog.Close("closeBtn")).OnClick(popup, &CommonRewardController::GetReward));
  page::Confetti(screen, {0, 160});
  popup.layerAni = BuildCoinLayer();
  popup.layerAni->Get<CommonRewardAni>()->popup = popup.gameObject();
}

}  // namespace

void RegisterRewardPopupView() {
  Template::Register(PagesController::kCommonRewardCanvas, BuildPopup);
}

}  // namespace fp

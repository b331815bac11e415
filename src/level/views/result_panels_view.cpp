// The win panel and the lose panel. The witch stands between their shade and their contents.
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/kit/kit.h"
#include "level/game_scene.h"
#include "level/level_texts.h"
#include "level/panels/coin_fly.h"
#include "level/panels/lose_ui.h"
#include "level/panels/win_panel_ui.h"
#include "level/views/level_extras.h"
#include "level/views/result_figures.h"

namespace fp {
namespace {

// Builds the contents of the win and lose panels on two objects that the scene already has. Parts
// that must not be seen at once are passed through Hidden and stored in the fields of WinPanelUI
// or LoseUI. Depth is set by sorting orders as well as by the order of adding: the shade and the
// effects on it lie on a low canvas, the stars on a high one and the coins one above that. Helpers
// return the object they made, so that calls can be nested.
constexpr int kShadeOrder = 30, kStarOrder = 101;

// So large that it covers the screen all through the panel's slide.
GameObject& AddShade(GameObject& panel, Color color) {
  // What is added to this object shares its low order, which keeps glows, fireworks, confetti and
  // rain behind the panel's contents.
  GameObject& back = panel.AddChild("Back").Add<Canvas>(kShadeOrder).gameObject();
  Image& shade = AddImage(back, "Shade", "Kit/white", {}, {3000, 6000});
  shade.color = color;
  // Only the shade fades in; other children of the back object are not touched by it.
  kit::FadeIn(shade.gameObject(), 0.8f);
  return back;
}

// Returns its argument, so it can wrap the expression that builds an object.
GameObject& Hidden(GameObject& object) {
  object.SetActive(false);
  return object;
}

GameObject& AddGoldCounter(GameObject& panel) {
  // Anchored to the top middle of the panel, so -72 is measured down from the upper edge on a
  // screen of any height.
  GameObject& counter = kit::Group(panel, "GoldObj", {-240, -72}).SetAnchor({0.5f, 1});
  kit::Capsule(counter, "Well", {30, 0}, {180, 52});
  kit::Icon(counter, "GoldImage", "Icon/coin", {-50, 0}, 74);
  kit::Label(counter, "GoldNum", {48, 0}, {116, 52}, kit::Outlined(32));
  return Hidden(kit::PopIn(counter));
}

GameObject& AddTapHint(GameObject& panel) {
  // Anchored to the bottom middle, 110 above the lower edge.
  GameObject& hint = kit::Label(panel, "textwenzi", {0, 110}, {600, 64}, kit::Outlined(42))
                         .gameObject()
                         .SetAnchor({0.5f, 0});
  return Hidden(kit::FadeIn(kit::Pulse(hint), 0.4f));
}

// The rig has a bone "words" for the lettering to ride on.
GameObject& AddTitle(GameObject& panel, std::string name, float y, Rig rig, const char* textKey,
                     Color outline) {
  GameObject& title = panel.AddChild(std::move(name), {0, y});
  // The rig passed in must have a clip called "enter".
  Skeleton& skeleton = title.Add<Skeleton>(std::move(rig)).Opening("enter");
  GameObject& words = title.AddChild("Words");
  // The lettering is an object of its own beside the skeleton, and this makes it move with the
  // ribbon.
  words.Add<BoneFollower>(skeleton, "words");
  kit::Label(words, "Text", {}, {410, 72}, kit::Outlined(50, outline), WindowText(textKey));
  return Hidden(title);
}

// The panel finds its controls by their colliders.
GameObject& MakeControl(GameObject& button) {
  // The collider takes the button's size at this moment, so the button must have its final size
  // before the call.
  button.Add<BoxCollider>(button.Size(), WinPanelUI::kControlLayer);
  return Hidden(button);
}

void AddStars(WinPanelUI& win) {
  // `slot` and `star` are references to the window's fields, so assigning to them in the loop
  // fills those fields.
  const struct {
    Ref<GameObject>&slot, &star;
    Vec2 place;
    float side, tilt;
  } kArch[] = {{win.StartBG1, win.Start1, {-184, 170}, 170, 14},
               {win.StartBG2, win.Start2, {0, 206}, 210, 0},
               {win.StartBG3, win.Start3, {184, 170}, 170, -14}};
  for (int number = 1; const auto& [slot, star, place, side, tilt] : kArch) {
    // The number goes up here, after the suffix has been taken: the first star is named with 1,
    // but its pop-in below gets 0.1 * 2 = 0.2, and the others 0.3 and 0.4.
    const std::string suffix = std::to_string(number++);
    Image& hollow = kit::Icon(win.gameObject(), "StartBG" + suffix, "Play/star_slot", place, side);
    slot = Hidden(kit::PopIn(hollow.gameObject().SetRotation(tilt), 0.1f * number));
    // A child of the slot and of the same size, so it shares the slot's tilt and place, and cannot
    // be seen while the slot is hidden.
    star = Hidden(kit::Icon(slot, "Start" + suffix, "Play/star", {}, side).gameObject());
    star->Add<Canvas>(kStarOrder);  // it falls in front of its neighbours' slots
  }
  // Only the template is stored here; a burst comes into being when it is instantiated.
  win.fx_end_star = Template("fx_end_star", BuildStarBurst);
}

void AddPrize(WinPanelUI& win) {
  GameObject& panel = win.gameObject();
  win.GoldIcon = Hidden(kit::PopIn(kit::Group(panel, "GoldIcon", {-70, -30})));
  kit::Glow(win.GoldIcon, {}, 300, kit::kGold.WithAlpha(0.6f));
  kit::Bob(kit::Icon(win.GoldIcon, "Coins", "Icon/coins_medium", {}, 150).gameObject(), {0, 4});
  win.GoldNumText = kit::Label(win.GoldIcon, "GoldNumText", {146, -4}, {130, 110},
                               kit::Outlined(84, Rgb(0x7a3a00), kit::kGold), "0");
  // An empty mark at the middle of the prize. As a child of it, the mark moves along when the
  // prize does.
  win.CoinsPos = win.GoldIcon->AddChild("CoinsPos");
  win.CoinsObj = Template("CoinsObj", [](GameObject& coin) {
    coin.Add<CoinFly>();
    // One order above the stars, so that coins pass in front of them.
    coin.Add<Canvas>(kStarOrder + 1);
    AddImage(coin, "Coin", "Icon/coin", {}, {76, 76});
  });

  // Below the middle: the panel's tap test also tries the world's square from (0, 0) to (1, 1).
  kit::Control video = kit::Button(panel, "FreeVideo", kit::Blue, {136, -236}, {390, 88});
  win.FreeVideoText = video.WithIcon("Icon/video").Label("FreeVideoText");
  win.FreeVideo = MakeControl(kit::PopIn(video, 0.15f));

  kit::Control withdraw = kit::Button(panel, "GoToWithDraw", kit::Gold, {-140, -370}, {250, 80});
  withdraw.WithIcon("Common/icon_cash_cn")
      .Label("Text", GameEntry::IsEnglish() ? "Withdraw" : "去提现");
  // Anchored to the right edge, so x = -140 with half a width of 125 leaves 15 between the button
  // and the edge.
  win.GoToWithDraw = MakeControl(withdraw.Object().SetAnchor({1, 0.5f}));
}

void AddChestEntry(WinPanelUI& win) {
  kit::Control entry = kit::RoundButton(win.gameObject(), "BaoixngBG", kit::Gold, {270, 0}, 104);
  win.BaoixngBG = MakeControl(entry.OnClick(win, &WinPanelUI::OpenBaoxiang));
  // The bar and its text are children of the closed chest, and the caption "OpenText" is a child
  // of the ready one, so switching the two pictures also switches what is written below.
  win.BoxCloseObj = kit::Icon(entry, "BoxCloseObj", "Map/chest", {}, 84).gameObject();
  win.SliderImage = kit::ProgressBar(win.BoxCloseObj, "SliderImage", {0, -76}, {120, 32});
  win.SliderText =
      kit::Label(win.BoxCloseObj, "SliderText", {0, -76}, {110, 32}, kit::Outlined(22));
  win.BoxOpenObj = Hidden(kit::Icon(entry, "BoxOpenObj", "Map/chest_ready", {}, 92).gameObject());
  win.OpenText = kit::Label(win.BoxOpenObj, "OpenText", {0, -76}, {130, 36}, kit::Outlined(26));
}

void BuildWinPanel(GameObject& panel) {
  WinPanelUI& win = panel.Add<WinPanelUI>();
  panel.Add<kit::WholeScreen>();
  GameObject& back = AddShade(panel, Rgb(0x1d0b4a, 0.74f));
  kit::Glow(back, {0, 220}, 1100, Rgb(0xb04cf0, 0.7f));
  kit::Rays(back, {0, 220}, 1150, Rgb(0xffd98a, 0.5f)).blend = Blend::Additive;
  // Goes under the back object, so the fireworks burst behind the title and the stars.
  win.lihua1 = Hidden(AddFireworks(back.AddChild("lihua1")));
  win.shengliwenzi = AddTitle(panel, "shengliwenzi", 388, VictoryRig(), "WinUI", Rgb(0x6e0d32));
  // The title must exist already. The elves become its children, so they stay hidden until it is
  // shown.
  AddCheeringElves(win.shengliwenzi);
  AddStars(win);
  AddPrize(win);
  AddChestEntry(win);
  win.JinzuSkeleton = Hidden(panel.AddChild("JinzuSkeleton", {0, -40}));
  win.JinzuSkeleton->Add<Skeleton>(PiggyBankRig()).Opening("enter");
  win.lihua3 = Hidden(AddConfetti(back.AddChild("lihua3")));
  win.textwenzi = AddTapHint(panel);
  win.GoldObj = AddGoldCounter(panel);
}

void BuildLosePanel(GameObject& panel) {
  LoseUI& lose = panel.Add<LoseUI>();
  panel.Add<kit::WholeScreen>();
  // The rain belongs to the back object and is not hidden, so it falls whenever the panel is
  // active.
  AddRain(AddShade(panel, Rgb(0x0c1030, 0.78f)).AddChild("Rain"));
  lose.shibaijiesuan =
      AddTitle(panel, "shibaijiesuan", 330, DefeatRig(), "LoseUILevelFailedText", kit::kInk);
  lose.textwenzi = AddTapHint(panel);
  lose.GoldObj = AddGoldCounter(panel);
}

}  // namespace

// The scene's WinPanel and LosePanel must be set before this is called, since the builders add
// their components straight to them.
void BuildResultPanels(GameScene& scene) {
  BuildWinPanel(scene.WinPanel);
  BuildLosePanel(scene.LosePanel);
}

}  // namespace fp

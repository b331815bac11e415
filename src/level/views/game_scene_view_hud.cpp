// The display over a level: the two bars, the banners, and the frames of the result panels.
#include "engine/system/device.h"
#include "engine/ui/canvas.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/kit/kit.h"
#include "level/game_scene.h"
#include "level/views/game_scene_view.h"

namespace fp {
namespace {

// Over the sprites of the world, and under the 112 at which the comets of level_effects.cpp fly
// across the display.
constexpr int kHudOrder = 100;
constexpr float kTopBarHeight = 60, kBottomBarHeight = 80;
// On a tall screen the top bar is moved down, and must still reach the edge.
constexpr float kTopBarSpare = 60;
// Sets both the length of the score's fill and the places of the stars, so that they stay in step.
constexpr float kStarBarWidth = 304;

// Spans the screen's width, from `bottom` to `top` of its parent's own height.
GameObject& AddStrip(GameObject& bar, const char* sprite, float bottom, float top) {
  GameObject& strip = AddImage(bar, "Strip", sprite).gameObject();
  // Anchored to both lower corners, a width of 0 means the parent's own width, while the height is
  // taken as given. The top bar's strip runs from -12 to 120 and so is 132 high.
  strip.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, top - bottom});
  strip.SetAnchoredPosition({0, bottom}).Add<PointerTarget>();
  return strip;
}

Image& AddStar(GameObject& bar, std::string name, float fill) {
  // The fill is the share of the bar at which the star stands, counted from the left end. With a
  // width of 304, 0.25 lands at -76 from the middle and 1 at 152, the right end.
  const Vec2 place{(fill - 0.5f) * kStarBarWidth, 1};
  kit::Icon(bar, "Hollow", "Hud/star_socket", place, 44);
  // The full star sits over the hollow one at the same place and is the one handed back, so hiding
  // it would show the socket.
  return kit::Icon(bar, std::move(name), "Kit/star", place, 48);
}

void BuildTopBar(GameScene& scene) {
  GameObject& bar = scene.topUI->AddChild("GameOverMoveUITop");
  // The pivot is on the upper edge, so the bar hangs down from the top of the screen.
  bar.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, kTopBarHeight});
  scene.GameOverMoveUITop = bar;
  AddStrip(bar, "Kit/bar_top", -12, kTopBarHeight + kTopBarSpare);
  AddImage(bar, "Garland", "Hud/garland", {0, kTopBarHeight - 3});

  kit::Panel(bar, "TargetWell", "Kit/pill", {-265, 2}, {150, 40});
  scene.targetText = kit::Label(bar, "targetText", {-250, 2}, {100, 40}, kit::Outlined(28));
  scene.targetImg = AddImage(bar, "TargetImg", "Elf/envelope", {-326, 2});
  scene.targetImg->gameObject().SetScale(0.4f);

  // The well is 14 wider than the fill, which leaves a rim of 7 at either end. The stars are its
  // children, so their places count from its middle.
  GameObject& stars = kit::Panel(bar, "StarBar", "Kit/pill", {-10, 2}, {kStarBarWidth + 14, 40});
  scene.scoreProgress = AddImage(stars, "scoreProgress", "Kit/fill_long", {}, {kStarBarWidth, 26});
  scene.startImg1 = AddStar(stars, "startImg1", 0.25f);
  scene.startImg2 = AddStar(stars, "startImg2", 0.65f);
  scene.startImg3 = AddStar(stars, "startImg3", 1);
  // These stay templates until they are needed. Their names must match the ones registered in
  // RegisterLevelEffects.
  scene.fx_ui_goalStarObj = Template::Load("FX/GameScene/fx_ui_goalStar");
  scene.fx_goalstar_lightObj = Template::Load("FX/GameScene/fx_goalstar_light");

  kit::Panel(bar, "ScoreWell", "Kit/pill", {270, 2}, {156, 40});
  scene.scoreText = kit::Label(bar, "scoreText", {270, 2}, {136, 40}, kit::Outlined(28));
}

void BuildBottomBar(GameScene& scene) {
  // Half the bar's height, so that its lower edge meets the bottom of the screen.
  GameObject& bar = scene.topUI->AddChild("GameOverMoveUIDown", {0, kBottomBarHeight / 2});
  scene.GameOverMoveUIDown = bar.SetAnchors({0, 0}, {1, 0}).SetSizeDelta({0, kBottomBarHeight});
  AddStrip(bar, "Kit/bar_bottom", 0, kBottomBarHeight + 4);

  kit::RoundButton(bar, "PauseButton", kit::Pink, {-308, -4}, 60)
      .WithIcon("Icon/pause")
      .OnClick(scene, &GameScene::OpenPauseUI);
  scene.levelText = kit::Label(bar, "levelText", {280, -4}, {140, 44}, kit::Outlined(30));
}

void BuildBanners(GameScene& scene) {
  GameObject& combo = AddImage(scene.topUI, "comboTrs", "Hud/combo", {300, 320}).gameObject();
  // Tied to the right edge, as the pennant below is to the left, so that either follows its side
  // when the screen's width changes.
  scene.comboTrs = combo.SetAnchor({1, 0.5f});
  const Color burnt = Rgb(0x7a1d10);
  kit::Label(combo, "Caption", {0, 27}, {130, 36}, kit::Outlined(27, burnt, Rgb(0xfff3a6)),
             GameEntry::IsEnglish() ? "Combo" : "连击");
  scene.comboText = kit::Label(combo, "comboText", {0, -15}, {120, 72}, kit::Outlined(56, burnt));

  scene.only10Trs = kit::Panel(scene.topUI, "only10Trs", "Hud/pennant", {-300, -248}, {340, 88});
  scene.only10Trs->SetAnchor({0, 0.63f});  // it passes over the witch's hat
  kit::Label(scene.only10Trs, "Text", {20, 2}, {210, 56}, kit::Outlined(30, kit::RimOf(kit::Pink)));
}

GameObject& AddTestButton(GameScene& scene, const char* name, const char* label, float y,
                          void (GameScene::*action)()) {
  kit::Control button = kit::Button(scene.topUI, name, kit::Blue, {280, y}, {140, 64});
  button.OnClick(scene, action).Label("Text", label);
  // The control is a local handle; what is returned is the object behind it, which outlives this
  // call.
  return button;
}

// Waits above the screen until the level is over.
GameObject& AddResultPanel(GameScene& scene, std::string name) {
  GameObject& panel = scene.topUI->AddChild(std::move(name)).Stretch();
  // Stretched over the canvas and raised by its full height, the panel has its lower edge at the
  // top of the screen: 1280 up on a canvas 1280 high.
  panel.SetAnchoredPosition({0, Screen::CanvasSize().y}).SetActive(false);
  return panel;
}

}  // namespace

// The camera object must already have its Camera, which the canvas takes here. The root and its
// canvas come first, since the bars, banners, buttons and panels are added beneath them.
void BuildHud(GameScene& scene, GameObject& camera) {
  scene.topUI = camera.AddChild("topUI");
  scene.topUI->Add<ScreenCanvas>(kHudOrder, camera.Get<Camera>());
  scene.scoreParent = scene.topUI->AddChild("scoreParent");
  BuildBanners(scene);
  BuildTopBar(scene);
  BuildBottomBar(scene);
  scene.testwinlBtn = AddTestButton(scene, "testwinlBtn", "Win", -200, &GameScene::TestGameWin);
  scene.testNextLevelBtn =
      AddTestButton(scene, "testNextLevelBtn", "Next", -280, &GameScene::TestNext);
  scene.WinPanel = AddResultPanel(scene, "WinPanel");
  scene.LosePanel = AddResultPanel(scene, "LosePanel");
}

}  // namespace fp

/*
 * Lays out the buttons over the map and ties their clicks to methods of LevelScene.
 * BuildMapButtons makes a column on the left, lets one helper fill each of its first four rows,
 * and then adds the fifth row and a button in each bottom corner. Parts that the scene needs later
 * are stored in its fields. The calendar and the wheel are rigs with named motions, of which the
 * calendar's "stand" is set going here.
 */
#include "meta/views/map_buttons_view.h"

#include "engine/animation/skeleton.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/kit/kit.h"
#include "meta/dialogs/cdkey_ui_window.h"
#include "meta/map/level_scene.h"
#include "meta/views/side_button.h"
#include "platform/host/android_manager.h"

namespace fp {
namespace {

constexpr Vec2 kDotPlace{34, 34};
// Used by both the turning wheel and the resting one, so the pointer keeps its place when one is
// shown instead of the other.
constexpr Vec2 kWheelPointer{0, 36};

// The hook has no picture: it is the point to turn about, at 30, with the sheet's middle 27 below
// it. Turning the hook therefore swings the sheet in an arc, where turning the sheet would spin it
// about its middle.
Rig CalendarRig() {
  // It swings from its rings.
  Rig rig({{.name = "hook", .at = {0, 30}},
           {.name = "sheet",
            .parent = "hook",
            .sprite = "Map/calendar",
            .at = {0, -27},
            .scale = {0.92f, 0.92f}}});
  rig.Add("stand", 3).Scale("sheet", {1, 1.03f, 1});
  // The swings die down from 14 degrees to 4, and the zeros hold the sheet still before the end.
  rig.Add("baidong", 1.8f).Turn("hook", {0, 14, -12, 8, -4, 0, 0, 0, 0});
  return rig;
}

Rig WheelRig() {
  Rig rig({{.name = "wheel", .sprite = "Map/wheel"},
           {.name = "pointer", .sprite = "Map/wheel_pointer", .at = kWheelPointer}});
  // One full turn ends in the position it began with, and the pointer comes back to 0, so the
  // motion can be repeated without a jump.
  rig.Add("zhuandong", 3).Turn("wheel", {0, -360}).Turn("pointer", {0, 8, 18, 8, 18, 8, 0});
  return rig;
}

GameObject& AddDot(GameObject& button, std::string name) {
  GameObject& dot =
      kit::Pulse(AddImage(button, std::move(name), "Kit/dot", kDotPlace).gameObject(), 0.12f);
  // Hidden at first: a button shows no dot until its object is switched on through the scene's
  // field.
  dot.SetActive(false);
  return dot;
}

void BuildSignIn(LevelScene& scene, GameObject& column) {
  GameObject& button =
      SideButton(column, "SignButton", SideRow(0)).OnClick(scene, &LevelScene::ClickSignDay);
  // The rig gets an object of its own, so that its motion leaves the dot and the caption alone.
  scene.SignBtnObj = kit::Group(button, "SignBtnObj");
  scene.SignBtnObj->Add<Skeleton>(CalendarRig()).Opening("stand", /*loop=*/true);
  scene.SignHongdian = AddDot(button, "SignHongdian");
  scene.SignText = SideCaption(button, "SignText");
}

void BuildWheel(LevelScene& scene, GameObject& column) {
  GameObject& button =
      SideButton(column, "LotterButton", SideRow(1)).OnClick(scene, &LevelScene::ClickLotter);
  scene.LotterBtnObj = kit::Group(button, "LotterBtnObj");
  scene.LotterBtnObj->Add<Skeleton>(WheelRig());

  // A second wheel, dulled by its tint. Its pointer and clock are its children, so switching this
  // one object takes them along.
  Image& resting = AddImage(button, "LotterImage", "Map/wheel");
  resting.color = Rgb(0x9c94bc);
  scene.LotterImage = resting.gameObject();
  AddImage(scene.LotterImage, "Pointer", "Map/wheel_pointer", kWheelPointer);
  scene.LotterTime = kit::Label(kit::Capsule(scene.LotterImage, "Clock", {}, {84, 32}),
                                "LotterTime", {}, {76, 32}, kit::Outlined(21));
  scene.LotterText = SideCaption(button, "LotterText");
}

// The screen finds the parts of these two by their places among the children.
void BuildChest(LevelScene& scene, GameObject& column) {
  GameObject& ready = SideButton(column, "BoxOpen", SideRow(2));
  // The rays go inside the button's first child, so they do not shift the places of the button's
  // own children.
  kit::Rays(ready.Child(0), {}, 180).gameObject().SetSiblingIndex(1);
  kit::Sway(AddImage(ready, "Chest", "Map/chest_ready", {0, 4}).gameObject(), 7, 0.9f);
  SideCaption(ready, "Text").style.color = kit::kGold;
  scene.BoxOpen = ready;

  // Shares row 2 with the chest above. Chest, Progress and Count must keep this order: a part
  // added between them would shift the places of those after it.
  GameObject& filling = SideButton(column, "BoxClose", SideRow(2));
  AddImage(filling, "Chest", "Map/chest", {0, 4});
  GameObject& progress = kit::Capsule(filling, "Progress", {0, -48}, {98, 28});
  // 90 in a capsule of 98 leaves a rim of 4 at each end.
  kit::Panel(progress, "Fill", "Kit/fill_green", {}, {90, 21}).Get<Image>()->sliceScale = 0.75f;
  kit::Label(filling, "Count", {0, -48}, {90, 30}, kit::Outlined(20));
  scene.BoxClose = filling;
}

void BuildPiggyBank(LevelScene& scene, GameObject& column) {
  GameObject& button = SideButton(column, "JinzuButton", SideRow(3), "Map/piggy_bank")
                           .OnClick(scene, &LevelScene::ClickJinzu);
  GameObject& savings = kit::Capsule(button, "Savings", {0, -48}, {90, 28});
  kit::Icon(savings, "Coin", "Icon/coin", {-36, 0}, 34);
  scene.jinzuGold = kit::Label(savings, "jinzuGold", {9, 0}, {60, 30}, kit::Outlined(20));
  scene.jinzuHongdian = AddDot(button, "jinzuHongdian");
}

}  // namespace

void BuildMapButtons(LevelScene& scene, GameObject& screen) {
  GameObject& column = SideColumn(screen, Side::Left);
  BuildSignIn(scene, column);
  BuildWheel(scene, column);
  BuildChest(scene, column);
  BuildPiggyBank(scene, column);
  SideButton(column, "CDkeyButton", SideRow(4), "Map/tools")
      .OnClick(scene, &LevelScene::CDkey)
      .Object()
      .Add<CheckShowCDK>();

  GameObject& settings = SideButton(screen, "SettingButton", {62, 84}, "Icon/gear")
                             .OnClick(scene, &LevelScene::ClickSettIng);
  // The anchor makes {62, 84} count from the bottom left corner. The shop mirrors it with -62 from
  // the right, so both keep to their corners at any screen width.
  scene.SettingText = SideCaption(settings.SetAnchor({0, 0}), "SettingText");

  GameObject& shop = SideButton(screen, "ShopButton", {-62, 84}, "Icon/coins_medium")
                         .OnClick(scene, &LevelScene::ClickBuyGold);
  // The language is read once, as the button is built. Unlike SettingText, this caption is not
  // kept in the scene.
  SideCaption(shop.SetAnchor({1, 0}), "ShopText", GameEntry::IsEnglish() ? "Shop" : "商店");
}

}  // namespace fp

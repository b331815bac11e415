/*
 * Builds the two chest windows piece by piece and stores the parts they need in their fields. The
 * level chest has two views under one root, a shut chest with a note and an opening chest with
 * reward slots; both begin switched off. The video chest is a single dialog with a row of item
 * cards. The opening clip and the effects around it share the timing constants, so the lid, the
 * flash and the rays stay together when a constant changes.
 */
#include "board/views/effect_kit.h"
#include "framework/views/window_views.h"
#include "level/level_texts.h"
#include "meta/chests/ad_chest_window.h"
#include "meta/chests/chest_ui_window.h"
#include "meta/views/meta_windows.h"
#include "meta/views/window_pieces.h"

namespace fp {
namespace {

// Seconds into the opening.
constexpr float kLidOpens = 1.1f, kFirstReveal = 1.5f, kBetweenReveals = 0.4f, kOpeningLength = 4;
constexpr Vec2 kRim{0, 118};  // from the chest's feet

// It rattles now and then.
Rig ShutChestRig(const std::string& kind) {
  Rig rig({{.name = "box", .sprite = "Chest/" + kind + "_box", .depth = 1},
           {.name = "lid", .parent = "box", .sprite = "Chest/" + kind + "_lid", .at = kRim}});
  // Each track below gives one value for each of these seven times. The chest rests until 1.2 s,
  // is pressed to 0.93 at 1.35 s, throws the lid up 12 at 1.5 s and is still again from 2 s to the
  // end at 2.4 s. First and last values agree, so the loop has no jump.
  const Timing rattle{{0, 1.2f, 1.35f, 1.5f, 1.65f, 1.8f, 2}};
  rig.Add("rattle", 2.4f)
      .Squash("box", {1, 1.02f, 0.93f, 1.06f, 0.98f, 1.02f, 1}, rattle)
      .Turn("lid", {0, 0, 0, 4, -3, 2, 0}, rattle)
      .MoveY("lid", {0, 0, 0, 12, 7, 4, 0}, rattle);
  return rig;
}

Rig OpeningChestRig() {
  Rig rig({{.name = "box", .sprite = "Chest/wood_box", .depth = 2},
           {.name = "lid", .parent = "box", .at = kRim},
           {.name = "treasure", .parent = "box", .at = {0, 112}, .depth = 1}});
  Rig::ClipBuilder open = rig.Add("open", kOpeningLength);
  // The box rocks from 0.35 s to 0.92 s, crouches to 0.78 at 1.05 s and springs to 1.16 at 1.17 s;
  // the lid and treasure pictures change in between, at kLidOpens.
  open.Turn("box", {0, 0, 5, -6, 7, -7, 0}, {{0, 0.35f, 0.45f, 0.57f, 0.69f, 0.81f, 0.92f}})
      .Squash("box", {1, 0.78f, 1.16f, 0.96f, 1}, {{0.85f, 1.05f, 1.17f, 1.32f, 1.45f}})
      .Show("lid", {"Chest/wood_lid", "Chest/wood_lid_open"}, {0, kLidOpens})
      .Show("treasure", {"", "Chest/treasure"}, {0, kLidOpens});
  for (int slot = 0; slot < ChestUIWindow::kSlots; ++slot) {
    // Slot 0 is revealed at 1.5 s, slot 1 at 1.9 s and so on, with a small bump of the box around
    // each event. The last bump must end within kOpeningLength: a sixth slot comes at 3.5 s and
    // ends at 3.7 s, but a seventh would run to 4.1 s, past the clip's 4 s.
    const float time = kFirstReveal + kBetweenReveals * slot;
    open.Event(time, ChestUIWindow::kRevealEvent)
        .Squash("box", {1, 0.94f, 1.04f, 1},
                {{time - 0.15f, time - 0.05f, time + 0.05f, time + 0.2f}});
  }
  return rig;
}

// `kind` selects the pictures, so "wood" needs both "Chest/wood_box" and "Chest/wood_lid".
void AddShutChest(GameObject& showcase, const std::string& kind) {
  kit::Group(showcase, "Chest", {0, kGround - 8})
      .Add<Skeleton>(ShutChestRig(kind))
      .Opening("rattle", /*loop=*/true);
  kit::Sparkles(showcase, {0, 5}, 145);
}

void BuildNotReady(ChestUIWindow& window, GameObject& root) {
  kit::Dialog dialog(root, {600, 740}, "ChestCloseObj");
  window.ChestCloseObj = dialog.Body();
  AddShutChest(Showcase(dialog, {0, 120}), "wood");
  GameObject& note = kit::Panel(dialog, "Note", "Kit/inset", {0, -110}, {500, 124});
  kit::Icon(note, "Lock", "Icon/lock", {-190, 2}, 84);
  window.CenterText =
      kit::Label(note, "CenterText", {42, 0}, {370, 108}, kit::Wrapped(kit::Plain(32)));
  window.ContineText =
      kit::Button(dialog, "ContinueButton", kit::Green, {0, -250}, {340, 96}).Label("ContineText");
  window.TitleText = dialog.Title("TitleText");
}

void BuildSlot(ChestUIWindow& window, GameObject& view, int index) {
  // Three columns, 200 apart, with rows 226 apart. The whole-number division has to come before
  // the multiplication: index 4 gives x = (1 - 1) * 200 = 0 and y = 320 - 1 * 226 = 94.
  const Vec2 place{(index % 3 - 1) * 200, 320 - index / 3 * 226};
  const std::string number = std::to_string(index);
  // The light hangs under "Lights" and not under its slot, so the two can be switched separately.
  // BuildOpening must have made that group already.
  GameObject& light = view.FindChild("Lights")->AddChild("baoxiang_light" + number, place);
  kit::Glow(light, {}, 340, kit::kGold.WithAlpha(0.7f));
  window.baoxiang_light[index] = light;

  GameObject& slot = kit::Panel(view, "BoxObj" + number, "Kit/card_gold", place, {176, 204});
  kit::Glow(slot, {0, 8}, 160, kWhite);
  kit::Icon(slot, "BoxImage", "", {0, 6}, 116);
  kit::Label(slot, "BoxText", {0, 72}, {140, 36}, kit::Plain(26));
  kit::Label(slot, "BoxNum", {0, -62}, {140, 50}, kit::Outlined(38));
  Burst(slot, "Burst", {}, {fx::Sparks(14, 150, {kWhite, kit::kGold})});
  window.BoxObj[index] = slot;
}

void BuildOpening(ChestUIWindow& window, GameObject& root) {
  // The two points belong together: the rim is 118 above the feet, about 142 at the scale of 1.2,
  // which puts it near -228, close to kMouth. Moving or scaling the chest means moving kMouth too.
  constexpr Vec2 kFeet{0, -370}, kMouth{0, -220};
  GameObject& view = kit::Group(root, "ChestOpenObj");
  window.ChestOpenObj = view;
  GameObject& lights = kit::Group(view, "Lights");
  kit::Glow(lights, kMouth, 900, Rgb(0x8a3cf0, 0.9f));
  kit::PopIn(kit::Rays(lights, kMouth, 860, Rgb(0xffe08a, 0.8f)).gameObject(), kLidOpens);

  window.baoxiang = kit::Group(view, "baoxiang", kFeet).SetScale(1.2f);
  window.baoxiang->Add<Skeleton>(OpeningChestRig()).Opening("open");
  kit::Sparkles(view, kMouth, 230);
  // The three effects are held back by kLidOpens, so they go off as the rig swaps in the open lid.
  Burst(view, "Burst", kMouth,
        {fx::After(kLidOpens, fx::Flash(620, Rgb(0xfff2b8), 0.45f)),
         fx::After(kLidOpens, fx::Debris("Icon/coin", 18, {34, 54}, {kWhite}, 640)),
         fx::After(kLidOpens, fx::Sparks(24, 320, {kWhite, kit::kGold}))});
  for (int index = 0; index < ChestUIWindow::kSlots; ++index) BuildSlot(window, view, index);
  kit::Ribbon(view, "Heading", {0, 520}).text = WindowText("ChestTitle");

  kit::Control claim = kit::Button(view, "ClaimButton", kit::Green, {0, -480}, {340, 100});
  window.mClaimButton = claim;
  window.ClaimText = claim.Label("ClaimText");
  kit::PopIn(claim);
}

// One close button serves both views, so it moves to the one that is switched on.
class CloseButtonPlace : public Component {
 public:
  CloseButtonPlace(GameObject& button, Vec2 place) : button_(button), place_(place) {}

 private:
  // Placing the button on enabling means that whichever view was switched on last decides where it
  // sits.
  void OnEnable() override { button_->SetAnchoredPosition(place_); }

  Ref<GameObject> button_;
  Vec2 place_;
};

void BuildLevelChest(ChestUIWindow& window) {
  GameObject& root = FramelessWindow(window);
  BuildNotReady(window, root);
  BuildOpening(window, root);
  // The button is a child of the root, so it stays visible when either view is switched off. Its
  // own position does not matter here, as the two components below set it.
  GameObject& close = kit::CloseButton(root, "CloseButton", {});
  window.ChestCloseObj->Add<CloseButtonPlace>(close, Vec2{284, 294});
  window.ChestOpenObj->Add<CloseButtonPlace>(close, Vec2{306, 456});
  window.ChestCloseObj->SetActive(false);
  window.ChestOpenObj->SetActive(false);
}

void BuildVideoChest(AdChestWindow& window) {
  kit::Dialog dialog(window, UIType::Normal, {600, 820});
  AddShutChest(Showcase(dialog, {0, 160}), "pink");
  for (int k = 0; k < AdChestWindow::kItems; ++k) {
    GameObject& card = kit::Panel(dialog, "Item" + std::to_string(k), "Kit/card_gold",
                                  {(k - 1) * 170, -106}, {160, 192});
    kit::PopIn(card, 0.25f + 0.12f * k);
    kit::Glow(card, {0, 6}, 150, kWhite);
    window.mItemImage[k] = kit::Icon(card, "mItemImage", "", {0, 5}, 96);
    window.mItemHintText[k] = kit::Label(card, "mItemHintText", {0, 66}, {130, 34}, kit::Plain(25));
    window.mItemText[k] = kit::Label(card, "mItemText", {0, -58}, {130, 48}, kit::Outlined(36));
  }
  window.mOpenButtonText = kit::Button(dialog, "OpenButton", kit::Green, {0, -284}, {480, 96})
                               .OnClick(window, &AdChestWindow::OnOpenChest)
                               .WithIcon("Icon/video")
                               .Label("mOpenButtonText");
  dialog.Title("Title", WindowText("ChestTitle"));
  // Closing runs the window's own handler, so leaving without the video also goes through
  // ShowPlayWindow.
  dialog.Close().OnClick(window, &AdChestWindow::ShowPlayWindow);
}

}  // namespace

// Each builder's parameter type tells which window it is for, so no name is passed.
void RegisterChestViews() {
  RegisterWindow(BuildLevelChest);
  RegisterWindow(BuildVideoChest);
}

}  // namespace fp

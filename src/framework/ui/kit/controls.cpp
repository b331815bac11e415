/*
 * Builds the parts of a view that react to the pointer, and the discs that go with them. Most
 * builders make a named object under the parent, give it a picture and a behaviour, and return a
 * Control, through which the caller adds icon, lettering and click action. Sizes of lettering and
 * icons follow from the object's height, so a control is given its size first and dressed
 * afterwards.
 */
#include "framework/ui/kit/controls.h"

#include "engine/ui/canvas.h"

namespace fp::kit {
namespace {

// The pictures are larger than the faces drawn on them, to hold lip and shadow.
constexpr Vec2 kLongFace{136, 84};
constexpr float kRoundFace = 96;
// A fingertip is larger than the smallest buttons.
constexpr float kReach = 8;

constexpr char kFaceName[] = "Face";

bool IsRound(Vec2 size) { return size.x == size.y; }

}  // namespace

// Builders that draw on a separate child name it Face; a close button has its picture on the
// object itself, which is the fallback.
Image& Control::Face() const {
  const Ref<GameObject> face = object_->FindChild(kFaceName);
  return *(face ? face : object_)->Get<Image>();
}

// Call it before Label, which reads the room reserved here. A control of 300 by 88 gets an icon of
// about 65 centred at x = -99 and reserves 61.6; a round one gets it in the middle and reserves
// nothing.
Control& Control::WithIcon(std::string_view sprite, std::string name) {
  const Vec2 size = object_->Size();
  Vec2 place;
  if (!IsRound(size)) {
    place.x = -size.x / 2 + size.y * 0.58f;
    iconRoom_ = size.y * 0.7f;
  }
  Icon(*object_, std::move(name), sprite, place, size.y * 0.74f);
  return *this;
}

// At 300 by 88 with an icon, the box is 300 - 61.6 - 39.6 = 198.8 wide and moves right by 30.8,
// half the icon's room, to centre the text in what is left. The hue colours the outline.
Text& Control::Label(std::string name, std::string text) {
  const Vec2 size = object_->Size();
  const bool round = IsRound(size);
  const Vec2 box{size.x - iconRoom_ - size.y * (round ? 0.05f : 0.45f), size.y * 0.92f};
  return kit::Label(*object_, std::move(name), {iconRoom_ / 2, 0}, box,
                    Outlined(size.y * (round ? 0.6f : 0.48f), RimOf(hue_)), std::move(text));
}

Text& Control::Caption(std::string name, std::string text) {
  const Vec2 size = object_->Size();
  return kit::Label(*object_, std::move(name), {0, -size.y / 2 - 22}, {size.x + 48, 38},
                    Outlined(24), std::move(text));
}

// The object must carry a Button, which a plain Badge does not. Actions add up: a second call does
// not replace the first.
Control& Control::OnClick(std::function<void()> action) {
  object_->Get<fp::Button>()->onClick.Add(std::move(action));
  return *this;
}

Control Button(GameObject& parent, std::string name, Hue hue, Vec2 position, Vec2 size) {
  GameObject& button = Group(parent, std::move(name), position, size);
  Image& face = AddImage(button, kFaceName, "Kit/button_" + std::string(NameOf(hue)));
  // The face is scaled by height alone, 88 / 84 for the default size. What the picture has beyond
  // its face is scaled alike and added around the stretched child, so the drawn face fills the
  // button while lip and shadow stick out.
  face.sliceScale = size.y / kLongFace.y;
  face.gameObject().Stretch().SetSizeDelta((face.sprite->size - kLongFace) * face.sliceScale);
  button.Add<fp::Button>();
  return {button, hue};
}

Control RoundButton(GameObject& parent, std::string name, Hue hue, Vec2 position, float diameter) {
  Control button = Badge(parent, std::move(name), hue, position, diameter);
  button.Object().Add<fp::Button>().padding = kReach;
  return button;
}

Control CloseButton(GameObject& parent, std::string name, Vec2 position) {
  GameObject& button = Icon(parent, std::move(name), "Kit/close", position, 88).gameObject();
  button.Add<fp::Button>().padding = kReach;
  return {button, Pink};
}

Control Tappable(GameObject& object) {
  object.Add<fp::Button>();
  // The hue is not drawn here; it matters only for the outline of a later Label.
  return {object, Violet};
}

Control Badge(GameObject& parent, std::string name, Hue hue, Vec2 position, float diameter) {
  GameObject& badge = Group(parent, std::move(name), position, {diameter, diameter});
  Image& face = AddImage(badge, kFaceName, "Kit/round_" + std::string(NameOf(hue)));
  // The object keeps the bare diameter and the picture outgrows it: for a diameter of 48 it is
  // drawn at half its size, which makes its face of 96 just 48 wide.
  face.gameObject().SetSize(face.sprite->size * (diameter / kRoundFace));
  return {badge, hue};
}

Control SwitchFace(GameObject& parent, std::string name, std::string_view icon, bool on,
                   Vec2 position, float diameter) {
  Control face = Badge(parent, std::move(name), on ? Green : Grey, position, diameter);
  face.WithIcon(icon);
  // Added after the icon and under another name, so the stroke lies over it and each can be found.
  if (!on) face.WithIcon("Icon/off", "Stroke");
  return face;
}

SoundSwitch RoundSwitch(GameObject& parent, std::string name, std::string offName,
                        std::string_view icon, Vec2 position, float diameter) {
  Control button = SwitchFace(parent, std::move(name), icon, /*on=*/true, position, diameter);
  button.Object().Add<fp::Button>().padding = kReach;
  // The face for off is a child at the button's middle, so it moves with the button. It has no
  // Button of its own, which leaves the press to the one below.
  return {button, SwitchFace(button, std::move(offName), icon, /*on=*/false, {}, diameter)};
}

fp::Toggle& Toggle(GameObject& parent, std::string name, Vec2 position, float side) {
  GameObject& box = Panel(parent, std::move(name), "Kit/inset", position, {side, side});
  box.Get<Image>()->sliceScale = 0.6f;
  const Ref<GameObject> tick =
      Badge(box, "Tick", Green, {0, 2}, side * 0.8f).WithIcon("Icon/check");
  fp::Toggle& toggle = box.Add<fp::Toggle>();
  toggle.shownWhenOn = tick;
  toggle.padding = kReach;
  return toggle;
}

fp::InputField& InputField(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                           std::string placeholder) {
  GameObject& box = Panel(parent, std::move(name), "Kit/inset", position, size);
  const Vec2 room{size.x - 36, size.y};
  fp::InputField& field = box.Add<fp::InputField>();
  field.label = Label(box, "Text", {}, room, LeftAligned(Plain(30)));
  field.placeholder =
      Label(box, "Placeholder", {}, room, LeftAligned(Quiet()), std::move(placeholder))
          .gameObject();
  return field;
}

ScrollView& Scroller(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                     Vec2 contentSize) {
  GameObject& viewport = Group(parent, std::move(name), position, size);
  viewport.Add<ClipRect>();
  ScrollView& view = viewport.Add<ScrollView>();
  view.content = viewport.AddChild("Content", {}, contentSize).SetAnchor({0, 1}).SetPivot({0, 1});
  view.horizontal = contentSize.x > size.x;
  // Vertical scrolling stays on when the content fits both ways, so at least one direction is
  // always enabled. Content larger in width alone scrolls only sideways.
  view.vertical = contentSize.y > size.y || !view.horizontal;
  return view;
}

}  // namespace fp::kit

/*
 * Builds the strip as one row under the canvas: two advert slots between two buttons. The parts
 * that Show can switch are kept in `placeholders_` and start hidden; the slots' backgrounds and
 * the store button are not among them and stay in view.
 */
#include "desktop/screens/host_strip.h"

#include "desktop/screens/phrase.h"
#include "framework/ui/kit/controls.h"
#include "framework/ui/kit/motion.h"

namespace fp {
namespace {

constexpr Color kGround = Rgb(0x150a33);
constexpr Color kSlot = Rgb(0x1f1146);
constexpr Color kAdvert = Rgb(0x3a2580);
constexpr Color kLettering = Rgb(0xc9b8ff);

// The strip hangs below the screen, where the stage would clip it away.
class Unclipped : public Visual {
  void Adjust(Placement& placement) override {
    // The clip becomes the strip's own rectangle on the screen.
    placement.clip =
        (placement.worldToScreen * gameObject().ToWorld()).Bounds(gameObject().LocalRect());
  }
};

// An empty slot, and the advert that covers it when it is shown.
GameObject& AddAdvert(GameObject& strip, const Phrase& name, const char* icon, float x,
                      float width) {
  const Vec2 place{x, 0}, size{width, 80};
  // The slot is a sibling of the advert and not its parent, so it remains when the advert is
  // switched off.
  AddImage(strip, "Slot", "Kit/rounded", place, size).color = kSlot;
  Image& advert = AddImage(strip, name.english, "Kit/rounded", place, size);
  advert.color = kAdvert;
  // For the banner's width of 260 the icon is at -88 and the name gets 168 units.
  kit::Icon(advert.gameObject(), "Icon", icon, {-width / 2 + 42, 0}, 56);
  kit::Label(advert.gameObject(), "Name", {32, 0}, {width - 92, 70},
             kit::Wrapped(kit::Plain(22, kLettering)), name.Text());
  return advert.gameObject();
}

GameObject& AddButton(GameObject& strip, const Phrase& name, const char* icon, float x,
                      std::function<void()> action) {
  GameObject& button = kit::Group(strip, name.english, {x, 0}, {112, HostStrip::kHeight});
  kit::Tappable(button).OnClick(std::move(action));
  kit::Icon(button, "Icon", icon, {0, 12}, 70);
  kit::Label(button, "Name", {0, -34}, {112, 28}, kit::Plain(19, kLettering), name.Text());
  return button;
}

}  // namespace

HostStrip::HostStrip(GameObject& canvas, Actions actions) : root_(canvas.AddChild("Strip")) {
  using enum HostFront::Placeholder;
  // Anchored along the canvas's lower edge with the pivot at its own top, the strip lies wholly at
  // negative y, which HostScreens::Press counts as the host's.
  root_->SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 1}).SetSizeDelta({0, kHeight});
  root_->Add<Unclipped>();
  root_->Add<Image>(Sprite::White(), kGround);

  GameObject& row = kit::Group(*root_, "Row");
  AddButton(row, kTestStore, "Host/store", 298, std::move(actions.openStore));
  // Show looks a placeholder up with at(), which throws for one that is not entered here.
  placeholders_ = {
      {Banner, AddAdvert(row, {"Banner advert", "横幅广告"}, "Icon/elf", -108, 260)},
      {MediumRectangle, AddAdvert(row, {"Medium rectangle", "矩形广告"}, "Icon/video", 135, 206)},
      {LuckyBag,
       AddButton(row, {"Lucky bag", "福袋"}, "Host/lucky_bag", -298, std::move(actions.openBag))}};
  // Found by the name that AddButton gives the icon.
  kit::Sway(*placeholders_[LuckyBag]->FindChild("Icon"));
  for (const auto& [which, object] : placeholders_) object->SetActive(false);
}

}  // namespace fp

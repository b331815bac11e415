/*
 * Builds the parts that the cash pages have in common, mostly by putting a small component on an
 * object from the kit. Screen and Stacked differ in how the page gets its area, then share Furnish
 * for the tag and the mask. Most helpers return what they made or were given, so a builder can
 * nest the calls and go on to bind or place the result.
 */
#include "platform/pages/views/page_pieces.h"

#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "framework/core/audio/audio_play_manager.h"
#include "platform/host/language_controller.h"
#include "platform/pages/cash_icon_controller.h"
#include "platform/pages/page_tag.h"

namespace fp::page {
namespace {

// Not a listener of the button, since behaviours replace those.
class ClickSound : public PointerTarget {
  // Sounds as the pointer goes down, so a press that is dragged off the button is heard too.
  void OnPointerDown(const PointerEvent&) override { AudioPlayManager::PlaySFX2D("ButtonClick"); }
};

GameObject& Furnish(GameObject& page) {
  page.tag = kPageTag;
  kit::Mask(page);
  return page;
}

}  // namespace

GameObject& Screen(Component& behaviour, int order) {
  return Furnish(behaviour.gameObject().Add<ScreenCanvas>(order).gameObject());
}

GameObject& Stacked(Component& behaviour) { return Furnish(behaviour.gameObject().Stretch()); }

kit::Dialog Dialog(GameObject& page, Vec2 size) {
  kit::Dialog dialog(page, size);
  kit::PopIn(dialog);
  return dialog;
}

Text& Say(Text& label, page_text::Number number) {
  // The label is not given its words here: the added component holds the number and looks after
  // the text.
  label.gameObject().Add<LanguageController>(number);
  return label;
}

kit::Control Audible(kit::Control button) {
  button.Object().Add<ClickSound>();
  return button;
}

GameObject& VideoSign(GameObject& button) {
  // Measured from the button's centre: a button of 440 by 96 gets its sign at -220 + 8 = -212 and
  // 48 - 6 = 42, by the upper left corner.
  const Vec2 corner = button.Size() * Vec2{-0.5f, 0.5f} + Vec2{8, -6};
  return kit::Icon(button, "VideoSign", "Icon/video", corner, 78).gameObject().SetRotation(12);
}

Image& CashIcon(GameObject& parent, Vec2 position, float side) {
  Image& icon = kit::Icon(parent, "CashIcon", {}, position, side);
  icon.gameObject().Add<CashIconController>();
  return icon;
}

TextStyle Prize(float size) { return kit::Outlined(size, Rgb(0x6b2a00), Rgb(0xffe45c)); }

GameObject& Showcase(GameObject& parent, Vec2 position, Vec2 size) {
  GameObject& niche = kit::Panel(parent, "Showcase", "Cash/showcase", position, size);
  GameObject& light = kit::Group(niche, "Light", {}, size - 16.f);
  // The glow and the rays below are wider than the niche, 1.25 and 1.35 times its width, and
  // without the clip they would spill over its frame.
  light.Add<ClipRect>();
  kit::Glow(light, {}, size.x * 1.25f, Rgb(0xff9ad8, 0.85f));
  kit::Rays(light, {}, size.x * 1.35f, Rgb(0xffe9a8, 0.55f)).blend = Blend::Additive;
  return niche;
}

void Confetti(GameObject& parent, Vec2 position) {
  kit::Group(parent, "Confetti", position)
      .Add<ParticleSystem>()
      .Emit(
          {.sprite = "Particle/confetti",
           .burst = 46,
           .delay = 0.1f,
           .life = {1.1f, 1.9f},
           .angle = {15, 165},
           .speed = {500, 1200},
           .drag = 2.4f,
           .gravity = 900,
           .size = {14, 24},
           .turn = {0, 360},
           .spin = {-500, 500},
           .colors = {Rgb(0xf5487e), Rgb(0xffd94a), Rgb(0x4fc3ff), Rgb(0x7be04a), Rgb(0xd08cff)}});
}

void Grid::LateUpdate() {
  int index = 0;
  for (GameObject& child : gameObject().Children()) {
    // Hidden children take no index, so the ones after them move up and leave no hole. As this
    // runs every frame, showing or hiding a child is enough to lay the grid out anew.
    if (!child.IsActiveSelf()) continue;
    child.SetAnchoredPosition(first_ + step_ * Vec2(index % columns_, index / columns_));
    ++index;
  }
}

}  // namespace fp::page

#include "framework/ui/kit/dialog.h"

#include "engine/ui/canvas.h"
#include "framework/ui/kit/motion.h"

namespace fp::kit {
namespace {

constexpr Color kDusk = Rgb(0x140833);
// The light that a veil over a screen of its own keeps about its window, so that the window does
// not stand on a flat ground.
constexpr Color kDuskGlow = Rgb(0x5f1cab).WithAlpha(0.55f);
constexpr float kDuskGlowSize = 1500;
// Of the picture around the wooden frame.
constexpr float kFrameMargin = 20;
// The frame that the ribbon was drawn for.
constexpr float kRibbonFrameWidth = 560;
constexpr float kLargestRibbon = 1.12f;

GameObject& Furnish(UIWindowBase& window, UIType layer, GameObject& mask) {
  GameObject& object = window.gameObject();
  // It counts only once the window switches overrideSorting on.
  object.Add<Canvas>().sortingOrder = kWindowSortingOrder + 10;
  window.m_UIType = layer;
  window.m_bgMask = mask;
  window.m_uiRoot = Group(object, "m_uiRoot").Stretch();
  return *window.m_uiRoot;
}

// The shade of a mask: as dark as its window made it, or opaque over a screen of its own, with a
// soft light behind the window.
class Veil : public Component {
 public:
  Ref<GameObject> glow;

 private:
  void LateUpdate() override {
    Color& color = gameObject().Get<Image>()->color;
    if (WholeScreen::AnyShown() != hiding_) {
      hiding_ = !hiding_;
      if (hiding_)
        usual_ = color.a;
      else
        color.a = usual_;
      if (glow) glow->SetActive(hiding_);
    }
    if (hiding_) color.a = 1;
  }

  bool hiding_ = false;
  float usual_ = 0;
};

}  // namespace

GameObject& Mask(GameObject& parent, std::string name, float darkness) {
  GameObject& mask = Group(parent, std::move(name)).Stretch();
  mask.Add<PointerTarget>();
  if (darkness > 0) {
    GameObject& shade = mask.AddChild("Shade").Stretch();
    shade.Add<Image>(Sprite("Kit/white"), kDusk.WithAlpha(darkness));
    GameObject& glow = shade.AddChild("Glow").SetSize(Vec2(kDuskGlowSize));
    glow.Add<Image>(Sprite("Kit/glow"), kDuskGlow);
    glow.SetActive(false);
    shade.Add<Veil>().glow = glow;
    FadeIn(shade);
  }
  return mask;
}

GameObject& Window(UIWindowBase& window, UIType layer) {
  return Furnish(window, layer, Mask(window.gameObject(), "m_bgMask"));
}

GameObject& Overlay(UIWindowBase& window, UIType layer) {
  return Furnish(window, layer, Group(window.gameObject(), "m_bgMask"));
}

Dialog::Dialog(UIWindowBase& window, UIType layer, Vec2 size)
    : Dialog(Window(window, layer), size) {}

Dialog::Dialog(GameObject& parent, Vec2 size, std::string name)
    : body_(Group(parent, std::move(name), {}, size)) {
  body_->Add<PointerTarget>();
  AddImage(*body_, "Frame", "Kit/dialog")
      .gameObject()
      .Stretch()
      .SetSizeDelta(Vec2(2 * kFrameMargin));
}

Text& Dialog::Title(std::string name, std::string text) {
  const float scale = std::min(body_->Size().x / kRibbonFrameWidth, kLargestRibbon);
  Text& title = Ribbon(*body_, std::move(name), {0, Top()}, scale);
  title.text = std::move(text);
  return title;
}

Control Dialog::Close(std::string name) {
  return CloseButton(*body_, std::move(name), {body_->Size().x / 2 - 16, Top() - 76});
}

}  // namespace fp::kit

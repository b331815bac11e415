/*
 * Pieces that several windows are put together from: a row that centres its children, a framed
 * stage, a window without a frame, particle bursts and a button label. Each function builds its
 * objects under the given parent and returns the part that callers go on to use.
 */
#include "meta/views/window_pieces.h"

#include "engine/ui/canvas.h"

namespace fp {
namespace {

class LineupLayout : public Component {
 public:
  explicit LineupLayout(Vec2 step) : step_(step) {}

 private:
  // Behaviours add the children, so it looks again whenever their number has changed.
  void LateUpdate() override {
    // exchange stores the new count and returns the old one, so the work below runs only when the
    // number has changed. Switching a child on or off does not by itself move the others.
    if (std::exchange(children_, gameObject().ChildCount()) == gameObject().ChildCount()) return;
    std::vector<Ref<GameObject>> shown = gameObject().Children();
    std::erase_if(shown, [](const GameObject& child) { return !child.IsActiveSelf(); });
    for (size_t i = 0; i < shown.size(); ++i) {
      // Centres the row on the parent: three children stand at -1, 0 and 1 steps, two at -0.5 and
      // 0.5.
      shown[i]->SetLocalPosition(step_ * (i - (shown.size() - 1) / 2.f));
    }
  }

  Vec2 step_;
  int children_ = 0;
};

}  // namespace

GameObject& Lineup(GameObject& parent, std::string name, Vec2 position, Vec2 step) {
  return kit::Group(parent, std::move(name), position).Add<LineupLayout>(step).gameObject();
}

GameObject& Showcase(GameObject& parent, Vec2 position) {
  GameObject& showcase = AddImage(parent, "Showcase", "Dialogs/showcase", position).gameObject();
  kit::Glow(showcase, {}, 290, Rgb(0xffd2a0, 0.7f));
  // 8 smaller on each side, so that the clipped rays stay within the frame.
  GameObject& sky = showcase.AddChild("Sky", {}, showcase.Size() - 16.f);
  sky.Add<ClipRect>();
  kit::Rays(sky, {}, 470, Rgb(0xfff2b8, 0.55f));
  return showcase;
}

GameObject& FramelessWindow(UIWindowBase& window) {
  GameObject& root = kit::Window(window, UIType::Normal);
  window.m_bgMask->GetInChildren<Image>()->color.a = 0.9f;
  return root;
}

GameObject& Burst(GameObject& parent, std::string name, Vec2 position,
                  const std::vector<Emitter>& emitters) {
  ParticleSystem& particles = parent.AddChild(std::move(name), position).Add<ParticleSystem>();
  for (const Emitter& emitter : emitters) particles.Emit(emitter);
  return particles.gameObject();
}

Text& InkLabel(kit::Control button, std::string name) {
  Text& label = button.Label(std::move(name));
  label.style.outlineColor = kit::kInk;
  return label;
}

}  // namespace fp

// What the views of the map's windows have in common, beyond the kit.
#pragma once

#include "engine/render/particles.h"
#include "engine/scene/template.h"
#include "framework/ui/kit/kit.h"

namespace fp {

// A switched-off child for a behaviour to clone. Its clones are switched on.
template <class T>
GameObject& Prototype(GameObject& parent, std::string name, void (*build)(T&)) {
  const Template made(std::move(name), [build](GameObject& root) { build(root.Add<T>()); });
  GameObject& object = made.Instantiate(parent);
  object.SetActive(false);
  return object;
}

// Lines up those of its children that are switched on, `step` apart around its middle.
GameObject& Lineup(GameObject& parent, std::string name, Vec2 position, Vec2 step);

// A framed clearing, 500 by 300, with rays behind whatever is put on it. Its ground is at kGround.
GameObject& Showcase(GameObject& parent, Vec2 position);
inline constexpr float kGround = -112;

// A window without a frame, which needs more darkness behind it than a dialog. Returns its root.
GameObject& FramelessWindow(UIWindowBase& window);

// Particles that play whenever the child is switched on.
GameObject& Burst(GameObject& parent, std::string name, Vec2 position,
                  const std::vector<Emitter>& emitters);

// Its lettering suits the grey face too, which a behaviour may give it.
Text& InkLabel(kit::Control button, std::string name = "Text");

}  // namespace fp

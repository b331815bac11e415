// The parts of a view that only show something.
#pragma once

#include <array>
#include <string>

#include "engine/ui/image.h"
#include "framework/ui/kit/style.h"

namespace fp::kit {

// An empty child, to hold other things.
GameObject& Group(GameObject& parent, std::string name, Vec2 position = {}, Vec2 size = {});

Text& Label(GameObject& parent, std::string name, Vec2 position, Vec2 box,
            const TextStyle& style = Plain(), std::string text = {});

// The sprite fitted into a square. An empty path leaves it to be set later.
Image& Icon(GameObject& parent, std::string name, std::string_view sprite, Vec2 position,
            float side);

// A stretched sprite such as "Kit/inset", "Kit/card", "Kit/panel" or "Kit/speech", to put things
// on.
GameObject& Panel(GameObject& parent, std::string name, std::string_view sprite, Vec2 position,
                  Vec2 size);

// A dark capsule.
GameObject& Capsule(GameObject& parent, std::string name, Vec2 position, Vec2 size);
// A counter: a capsule with an icon on its left end. The text gets the name.
Text& Pill(GameObject& parent, std::string name, std::string_view icon, Vec2 position,
           Vec2 size = {180, 48});
// Returns the fill, which gets the name: set its fillAmount. Green or Gold.
Image& ProgressBar(GameObject& parent, std::string name, Vec2 position, Vec2 size, Hue hue = Green);

// An arch of three hollow stars, 360 units wide. Returns the gold ones that cover them, "Star1" to
// "Star3", which pop in when they are switched on.
std::array<Ref<GameObject>, 3> Stars(GameObject& parent, Vec2 position);

// A soft light, and slowly turning rays, to stand behind a prize.
Image& Glow(GameObject& parent, Vec2 position, float diameter, Color color = kGold);
Image& Rays(GameObject& parent, Vec2 position, float diameter, Color color = kGold);
// Sparks that twinkle in a ring.
GameObject& Sparkles(GameObject& parent, Vec2 position, float radius);

// The pink banner, 580 units wide. Returns its title, which gets the name.
Text& Ribbon(GameObject& parent, std::string name, Vec2 position, float scale = 1);

// The banner that Toast::instance speaks through. Add it last, so that it lies on top.
GameObject& ToastBanner(GameObject& parent, Vec2 position = {});

}  // namespace fp::kit

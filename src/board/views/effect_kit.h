// What the effects of a level are made from: the palette, the drawing order and a few emitters that
// recur. Effects are shown in the world and measured in canvas units; a bubble is 64 across.
#pragma once

#include <string>
#include <vector>

#include "board/hues.h"
#include "engine/animation/skeleton.h"
#include "engine/render/particles.h"
#include "engine/scene/template.h"

namespace fp::fx {

inline constexpr Color kEmber = Rgb(0xff7a1f);
inline constexpr Color kMagenta = Rgb(0xff4fc6);

using Colors = std::vector<Color>;
Colors Rainbow();
// Over the life of a flame.
Colors Burning();

// Sorting orders around a bubble's own 5 and its cover's 8.
inline constexpr int kBehindBubble = 4, kInBubble = 6, kOverCover = 9, kOverBoard = 24;

// A glow that swells and is gone.
Emitter Flash(float size, Color color, float life = 0.3f);
// A shock wave that runs out to `size` across.
Emitter Wave(float size, Color color, float life = 0.4f);
// A ring that closes in from `size` across.
Emitter Closing(float size, Color color, float life = 0.4f);
// Sunbeams that open, turn and fade.
Emitter Rays(float size, Color color, float life = 0.7f);
// Thrown out to about `reach`, where they twinkle away.
Emitter Sparks(int count, float reach, Colors colors);
// Lines that shoot out to about `reach`.
Emitter Streaks(int count, float reach, Colors colors);
// Sparks that are drawn in from `reach`.
Emitter Gathering(int count, float reach, Colors colors, float life = 0.4f);
// Pieces that tumble and fall.
Emitter Debris(std::string sprite, int count, Spread size, Colors colors, float speed = 300);
Emitter Smoke(int count, float reach, Color color);
// A light that pulses for ever.
Emitter Halo(float size, Color color);
// For a ParticleTrail.
Emitter Wake(std::string sprite, float size, Colors colors);

Emitter After(float delay, Emitter emitter);
Emitter At(Vec2 place, Emitter emitter);
Emitter Across(Vec2 area, Emitter emitter);

// Without an order they sort with the canvas they are under.
using Order = std::optional<int>;
ParticleSystem& AddParticles(GameObject& object, Order order, const std::vector<Emitter>& emitters);
ParticleSystem& AddTrail(GameObject& object, Order order, const std::vector<Emitter>& emitters);
Skeleton& AddFigure(GameObject& object, Order order, std::shared_ptr<const Rig> rig);

// Any effect can be pooled.
void Register(const std::string& path, Template::Builder build);
// One that is nothing but particles.
void Register(const std::string& path, Order order, std::vector<Emitter> emitters);

}  // namespace fp::fx

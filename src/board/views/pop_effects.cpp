// How each kind of bubble bursts or changes.
#include "board/views/board_effects.h"
#include "board/views/effect_kit.h"

namespace fp::fx {
namespace {

// clang-format off
// The particles on the root take the bubble's colour from whoever plays the effect.
void BuildPop(GameObject& root) {
  // The eight drops start evenly, 45 degrees apart, while the dot swells to 72 * 1.3, about 94
  // units, and is gone in 0.14 seconds.
  AddParticles(root, kOverBoard, {
      {.sprite = "Particle/dot", .burst = 1, .life = 0.14, .size = 72, .grow = {1, 1.3},
       .fade = {1, 0}},
      Wave(118, kWhite, 0.32),
      {.sprite = "Particle/drop", .burst = 8, .life = {0.35, 0.55}, .radius = 20, .even = true,
       .speed = {150, 330}, .drag = 4, .gravity = 620, .size = {14, 24}, .grow = {1, 0.9, 0},
       .aligned = true, .fade = {1}}});
  // A child keeps these white lights apart from the root and its colour, one order higher. The
  // ring ends at 62 * 1.55, about 96, the size of the flash.
  AddParticles(root.AddChild("Light"), kOverBoard + 1, {
      {.sprite = "Particle/ring", .burst = 1, .life = 0.2, .size = 62, .grow = {1, 1.4, 1.55},
       .fade = {1, 0}},
      Flash(96, kWhite.WithAlpha(0.8), 0.16), Sparks(3, 52, {kWhite})});
}

// A bonus shot goes up as a firework.
void BuildFirework(GameObject& root) {
  AddParticles(root, kOverBoard, {
      Flash(320, kWhite, 0.45), Streaks(14, 150, {kWhite}),
      {.sprite = "Particle/star", .burst = 16, .life = {0.7, 1.1}, .even = true,
       .speed = {420, 560}, .drag = 4, .gravity = 160, .size = {16, 26}, .grow = {1, 1, 0.8, 0},
       .spin = {-200, 200}}});
  // The late twinkle waits 0.35 seconds, by which time the stars, which live at least 0.7, have
  // spread.
  AddParticles(root.AddChild("Light"), kOverBoard + 1, {
      Flash(130, kWhite, 0.2), Sparks(10, 90, {kWhite, kYellow.light}),
      After(0.35, Across({200, 200}, Sparks(8, 10, {kWhite})))});
}

}  // namespace

void RegisterPops() {
  // These two need a child with an order of its own, so they register a builder; the others fit in
  // one list at one order.
  Register("FX/Remove/fx_pop_remove", BuildPop);
  Register("FX/Remove/fx_end_pop_boom", BuildFirework);
  // Negative gravity lets the bubbles rise. They start 10 to 26 from the centre, inside the edge
  // of the old bubble at 32.
  Register("FX/Remove/fx_kongqi_remove", kOverBoard, {
      Wave(110, kBlue.light, 0.3),
      {.sprite = "Particle/bubble", .burst = 9, .life = {0.5, 1}, .radius = {10, 26},
       .speed = {40, 130}, .drag = 3, .gravity = -160, .size = {9, 22},
       .colors = {kWhite, kBlue.light, kPurple.light}}});
  Register("FX/Remove/fx_tieci_remove", kOverBoard, {
      Smoke(5, 40, Rgb(0x5d5490)), Debris("Particle/chip", 6, {12, 20}, {Rgb(0x6a5fa5)}),
      {.sprite = "Particle/shard", .burst = 8, .life = 0.45, .radius = 22, .even = true,
       .speed = 380, .drag = 4, .size = 24, .aligned = true, .colors = {Rgb(0xdfe3f7)}},
      Flash(110, kRed.body)});
  Register("FX/Remove/fx_guadian_remove", kOverBoard, {
      Wave(170, Rgb(0x4fc3d9)), Debris("Particle/chip", 9, {11, 19}, {kYellow.body, Rgb(0x1b9fc8)}),
      Streaks(8, 80, {kYellow.light}), Flash(140, kYellow.light)});
  Register("FX/Remove/fx_bing_remove", kOverBoard, {
      Debris("Particle/shard", 14, {14, 28}, {kWhite, kBlue.light}, 360), Sparks(6, 56, {kWhite}),
      Flash(110, kBlue.light, 0.2)});
  Register("FX/Remove/fx_shitou_remove", kOverBoard, {
      Smoke(6, 46, Rgb(0xcfcbdc)),
      Debris("Particle/chip", 10, {13, 25}, {Rgb(0xb5b0c9), Rgb(0x7d7899)})});

  // The picture starts at a bubble's own 64 and swells to 80 as it fades, while the second
  // particle turns by 200 * 0.45 = 90 degrees.
  Register("FX/Function/fx_jingxiang", kOverBoard, {
      {.sprite = "Bubble/11", .burst = 1, .life = 0.35, .size = 64, .grow = {1, 1.25},
       .fade = {1, 0}},
      {.burst = 1, .life = 0.45, .size = 120, .grow = {0, 1, 0}, .spin = 200, .fade = {1}},
      Sparks(6, 48, {kBlue.light, kWhite})});
  // In half a second the ten dots run 520 * 0.5 = 260 degrees round the bubble, backwards, and
  // drift out by about 8 units.
  Register("FX/Function/fx_bianse", kOverBoard, {
      Flash(100, kWhite),
      {.sprite = "Particle/dot", .burst = 10, .life = 0.5, .radius = 30, .even = true, .speed = 16,
       .orbit = -520, .size = 13, .grow = {1, 1, 0}, .colors = Rainbow()}});
  // Two orders above the other bursts, so that it stays visible over one that plays in the same
  // place.
  Register("FX/GameScene/fx_+-3qiu_remve", kOverBoard + 2, {
      Rays(260, kWhite, 0.6), Wave(220, kYellow.light), Sparks(10, 90, {kYellow.light, kWhite})});
}
// clang-format on

}  // namespace fp::fx

// The bomb, the arrow and the colour ball: appearing, waiting in the launcher and going off.
#include "board/views/board_effects.h"
#include "board/views/effect_kit.h"

namespace fp::fx {
namespace {

// clang-format off
// These are attached at a scale of 0.64, so the bubble is 100 across to them.
void RegisterWaitingProps() {
  // This offset is about 58 long and the bubble's edge is at 50, so the fuse burns just outside
  // it. The glow and the sparks share the point.
  const Vec2 fuse{41, 41};
  Register("FX/Prop/fx_mofa_bomb_64", kInBubble, {
      At(fuse, Halo(70, kEmber)),
      {.rate = 36, .warm = true, .life = {0.15, 0.35}, .at = fuse, .speed = {50, 170},
       .gravity = 200, .size = {18, 34}, .grow = {1, 0}, .tint = Burning()}});
  Register("FX/Prop/fx_mofa_jian_64", kInBubble, {
      {.sprite = "Particle/streak", .rate = 12, .warm = true, .life = 0.5, .area = {100, 50},
       .angle = 90, .speed = 150, .size = {30, 50}, .colors = {kYellow.light, kWhite},
       .fade = {0, 1, 0}}});
  // A set lives two seconds and turns 180 * 2 = 360 degrees. A new one starts every second, when
  // the last has gone half way round; with stars 72 degrees apart, the new ones fall midway
  // between the old.
  Register("FX/Prop/fx_mofa_elf_64", kInBubble, {
      {.sprite = "Particle/star", .burst = 5, .repeat = 1, .warm = true, .life = 2, .radius = 62,
       .even = true, .orbit = 180, .size = 22, .grow = {0, 1, 1, 0}, .spin = 120,
       .colors = Rainbow(), .fade = {1}}});
  // Two of these overlap, one brightening as the other fades, so the light does not go out between
  // them.
  Register("FX/Prop/fx_mofa_light", kBehindBubble, {
      {.sprite = "Kit/rays", .rate = 1, .warm = true, .life = 2, .size = 250, .spin = 30,
       .colors = {kYellow.light}, .fade = {0, 1, 0}, .blend = Blend::Additive}});
}

void BuildFlyingArrow(GameObject& root) {
  Emitter wake = Wake("Particle/glow", 90, {kYellow.body});
  // The changes have to come before the list below, which holds a copy of the wake.
  wake.rate = 160;
  wake.radius = 0;
  wake.blend = Blend::Additive;
  AddTrail(root, kOverBoard, {wake, Wake("Particle/spark", 40, {kWhite, kYellow.light})});
  // Two orders above its own trail, so the glow does not cover the arrow.
  root.AddChild("Arrow").SetScale(1.3f).Add<SpriteRenderer>(Sprite("Board/arrow"), kOverBoard + 2);
}

// The smoke waits 0.12 seconds so that the flash and the fire are seen first.
std::vector<Emitter> Explosion() {
  return {
      After(0.12, Smoke(12, 150, Rgb(0x5a4878, 0.85))),
      {.sprite = "Particle/puff", .burst = 16, .life = {0.4, 0.6}, .speed = {200, 760}, .drag = 6.5,
       .size = {80, 130}, .grow = {0.5, 1, 0.9, 0.3}, .turn = {0, 360},
       .colors = {kWhite, Rgb(0xffb080), Rgb(0xffe0b0)}, .tint = Burning()},
      Wave(460, kYellow.light, 0.45), Streaks(14, 220, {kYellow.light, kWhite}),
      Debris("Particle/chip", 12, {12, 22}, {Rgb(0x4b4080)}, 720), Flash(480, kYellow.light, 0.3)};
}

}  // namespace

void RegisterProps() {
  RegisterWaitingProps();
  Register("FX/Prop/fx_prop4", kOverBoard, {
      Smoke(8, 64, Rgb(0xd8d2ee)), Sparks(10, 90, {kEmber, kYellow.light}), Flash(200, kEmber)});
  Register("FX/Prop/fx_prop5", kOverBoard, {
      Wave(190, Rgb(0x9ff5ee)), Streaks(12, 110, {kYellow.light, kWhite}), Flash(200, kYellow.light)});
  Register("FX/Prop/fx_prop6", kOverBoard, {
      Wave(190, kWhite), Debris("Particle/star", 15, {16, 26}, Rainbow(), 420), Flash(200, kWhite)});

  Register("FX/Prop/fx_boom", kOverBoard + 2, Explosion());
  Register("FX/Prop/fx_mofajian", BuildFlyingArrow);
  // The rings start 0.04 seconds apart and shrink by 60 from one to the next, so a later colour
  // runs inside an earlier one and all five show as bands.
  Register("FX/Prop/fx_mofa_elf_remove", kOverBoard + 2, {
      Wave(620, kRed.body, 0.55), After(0.04, Wave(560, kYellow.body, 0.55)),
      After(0.08, Wave(500, kGreen.body, 0.55)), After(0.12, Wave(440, kBlue.body, 0.55)),
      After(0.16, Wave(380, kPurple.body, 0.55)), Streaks(20, 260, Rainbow()), Flash(280, kWhite)});
  // A speed of -50 draws the stars in from 46 to about 21 in half a second, while they circle by
  // 480 * 0.5 = 240 degrees. The flash comes at 0.35, before the ring has closed.
  Register("FX/Prop/fx_mofa_elf_select", kOverBoard, {
      Closing(150, kWhite, 0.5),
      {.sprite = "Particle/star", .burst = 5, .life = 0.5, .radius = 46, .even = true, .speed = -50,
       .orbit = 480, .size = 19, .colors = Rainbow(), .fade = {0, 1, 1, 1}},
      After(0.35, Flash(120, kWhite))});
}
// clang-format on

}  // namespace fp::fx

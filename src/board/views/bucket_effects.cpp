// A cauldron splashing as it catches a bubble, and flaring when its meter is full.
#include "board/views/board_effects.h"
#include "board/views/effect_kit.h"

namespace fp::fx {
namespace {

// clang-format off
Emitter Splash(int drops, const Hue& hue) {
  // The angles lie around 90, straight up, and gravity brings the drops back. The fastest, at 420,
  // peaks after 420 / 1300 = 0.32 s, about 68 up, and is level again at 0.65 s, the end of the
  // longest life.
  return {.sprite = "Particle/drop", .burst = drops, .life = {0.45, 0.65}, .area = {70, 0},
          .angle = {62, 118}, .speed = {220, 420}, .gravity = 1300, .size = {14, 25},
          .grow = {1, 1, 0.5}, .aligned = true, .colors = {hue.body, hue.light}};
}

// A round wave pressed flat, 170 wide and about 37 high, so that it seems to lie on a surface.
Emitter Ripple(const Hue& hue) {
  Emitter ripple = Wave(170, hue.light);
  ripple.stretch = {1, 0.22};
  return ripple;
}

}  // namespace

void RegisterBucketEffects() {
  // The names pair with kSkillHues by index, so reordering one list without the other swaps the
  // colours.
  const std::array<std::string, 4> names{"huang", "hong", "lv", "lan"};
  const std::string folder = "FX/FZ/fx_mofazheng_juneng/";
  for (size_t i = 0; i < names.size(); ++i) {
    const Hue& hue = kSkillHues[i];
    Register(folder + "fx_mofazheng_" + names[i], kOverBoard, {
        Flash(210, hue.body, 0.4), Ripple(hue), Splash(9, hue),
        {.burst = 5, .life = {0.5, 0.9}, .area = {110, 0}, .angle = 90, .speed = {80, 190},
         .size = {16, 28}, .grow = {0.5, 1, 0}, .colors = {hue.light}}});
    Register(folder + "fx_mofazheng_light_" + names[i], kOverBoard, {
        Rays(340, hue.body, 0.7), Wave(240, hue.light, 0.5), Sparks(14, 120, {hue.light, kWhite}),
        Flash(150, hue.light)});
  }
  // This template serves no single skill, so it brings its own hue.
  const Hue plain{Rgb(0xe6dcff), Rgb(0xa592e8), {}};
  Register("FX/FZ/rudai_fazhen", kOverBoard, {Ripple(plain), Splash(7, plain)});
}
// clang-format on

}  // namespace fp::fx

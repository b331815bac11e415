#include "level/views/level_effects.h"

#include "board/views/effect_kit.h"
#include "level/views/witch_view.h"

namespace fp {
namespace {

using namespace fx;

// Over everything on the display.
constexpr int kOverHud = 112;

// Something that flies, with a glow around it and sparks behind it.
Template::Builder Comet(const char* sprite, float width, Hue hue) {
  return [=](GameObject& root) {
    AddTrail(root, kOverHud, {Wake("Particle/spark", width * 0.4f, {hue.light, hue.body, kWhite})});
    // Below the rest, so that the glows of many comets share a draw call.
    AddParticles(root, kOverHud - 1, {Halo(width * 2, hue.body)});
    const Sprite picture(sprite);
    root.AddChild("Picture")
        .SetScale(width / picture->size.x)
        .Add<SpriteRenderer>(picture, kOverHud);
  };
}

// Goes off behind a booster's icon, then follows it to where it takes effect.
Template::Builder Booster(Hue hue, float leaves, float arrives) {
  return [=](GameObject& root) {
    AddParticles(
        root, {},
        {Rays(520, hue.light, 1), Wave(380, hue.light, 0.5), Sparks(18, 190, {hue.light, kWhite})});
    Emitter wake = After(leaves, Wake("Particle/spark", 38, {hue.light, kWhite}));
    Emitter orb = After(leaves, Halo(130, hue.body));
    wake.duration = orb.duration = arrives - leaves;
    orb.rate = 20;
    orb.life = 0.25f;
    orb.warm = false;
    AddTrail(root.AddChild("Trail"), kOverHud, {orb, wake});
  };
}

// clang-format off
// Those of the aim and the cauldrons are white, for the scene to colour.
void RegisterFixtureEffects() {
  Register("FX/Aim/fx_qiufashe_lizi", kBehindBubble, {
      {.rate = 22, .life = {0.25, 0.45}, .radius = 30, .angle = {65, 115}, .speed = {90, 200},
       .size = {12, 24}, .grow = {1, 0}}});
  Register("FX/Aim/fx_halo", kBehindBubble, {Halo(150, kWhite)});
  Register("FX/Aim/fx_trail", [](GameObject& root) {
    AddTrail(root, kBehindBubble, {
        {.sprite = "Particle/dot", .rate = 320, .life = 0.13, .size = 56, .grow = {1, 0.15},
         .fade = {0.45, 0}},
        Wake("Particle/spark", 34, {kWhite})});
  });
  Register("FX/Aim/fx_wall", kOverBoard, {
      Halo(70, kWhite),
      {.sprite = "Particle/ring", .rate = 2, .warm = true, .life = 0.7, .size = 48,
       .grow = {0.3, 0.8, 1}}});
  Register("FX/FZ/jinengLight", kBehindBubble, {
      Halo(300, kWhite),
      {.sprite = "Kit/rays", .rate = 1, .warm = true, .life = 2, .size = 280, .spin = 24,
       .fade = {0, 0.55, 0}, .blend = Blend::Additive}});
  Register("FX/FZ/fx_simmer", kBehindBubble, {
      {.sprite = "Particle/bubble", .rate = 2.2, .warm = true, .life = {0.8, 1.5}, .area = {100, 6},
       .angle = 90, .speed = {8, 26}, .size = {9, 17}, .grow = {0.2, 0.9, 1, 1.1},
       .fade = {1, 1, 1, 1, 0}}});
  // The ring spreads from the dial, to ask for a tap.
  Register("FX/FZ/parLizi", kOverBoard, {
      {.sprite = "Particle/ring", .rate = 1.2, .life = 0.8, .at = {0, -52}, .size = 118,
       .grow = {0.58, 0.85, 1}, .fade = {1, 0}},
      {.sprite = "Particle/bubble", .rate = 7, .life = {0.7, 1.3}, .area = {110, 6}, .angle = 90,
       .speed = {30, 80}, .size = {10, 22}, .grow = {0.3, 1, 1}},
      {.rate = 6, .life = {0.6, 1}, .area = {120, 6}, .angle = 90, .speed = {60, 130},
       .size = {14, 26}, .grow = {0, 1, 0}}});
  // Embers rise over the cauldrons for as long as the combo lasts.
  Register("FX/GameScene/fx_combo5", kBehindBubble - 1, {
      {.sprite = "Particle/glow", .rate = 9, .life = 1.4, .area = {760, 20}, .angle = 90,
       .speed = 30, .size = 320, .colors = {kEmber, kYellow.body}, .fade = {0, 0.2, 0},
       .blend = Blend::Additive},
      {.rate = 22, .life = {1, 1.9}, .area = {760, 20}, .angle = {80, 100}, .speed = {70, 190},
       .size = {12, 26}, .grow = {0, 1, 0.7, 0}, .tint = Burning()}});
}
// clang-format on

}  // namespace

void RegisterLevelEffects() {
  Template::Register("Character/Witch", BuildWitch);
  RegisterFixtureEffects();
  Register("FX/GameScene/+3qiu_tuowei", Comet("Board/plus3", 84, kGreen));
  Register("FX/GameScene/-3qiu_tuowei", Comet("Board/minus3", 84, kRed));
  Register("FX/GameScene/fx_ui_goalStar", Comet("Kit/star", 40, kYellow));
  Register("FX/GameScene/fx_goalstar_light", kOverHud,
           {Rays(220, kYellow.light), Wave(150, kYellow.light),
            Debris("Particle/star", 9, {12, 20}, {kYellow.body, kYellow.light})});
  Register("FX/GameScene/elf_star", kOverHud,
           {Flash(150, kYellow.light), Wave(130, kWhite),
            Sparks(10, 70, {kYellow.light, kGreen.light, kWhite})});
  Register("FX/Prop/fx_prop1", Booster(kYellow, 0.8f, 2.2f));
  Register("FX/Prop/fx_prop2", Booster(kPurple, 0.7f, 1.4f));
}

}  // namespace fp

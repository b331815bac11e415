/*
 * Makes the moving figures of the result panels: skeleton rigs, particle effects and a group of
 * elves. A rig function returns a rig by value, with its bones and the clips that move them; the
 * caller gives it to a skeleton, which plays clips by name. The effect functions add a particle
 * system to the object they are given and load it with emitters. Bones and clips are tied together
 * only by strings, so a renamed bone must be changed in the clips and in whatever follows it.
 */
#include "level/views/result_figures.h"

#include "board/views/effect_kit.h"
#include "framework/ui/kit/kit.h"

namespace fp {
namespace {

constexpr Vec2 kOnRibbon{0, 17};

// Sets the period on its own copy of the emitter, then wraps it with the place and the first
// delay.
Emitter Every(float period, float delay, Vec2 place, Emitter emitter) {
  emitter.repeat = period;
  return fx::After(delay, fx::At(place, std::move(emitter)));
}

// A gem falls from each star's place: into the bank, or off it when it is full.
void AddGemClips(Rig& rig) {
  // The numbers do not run from left to right: 1 is the left star, 2 the right and 3 the middle.
  for (const auto& [number, x] : {std::pair("1", -184.f), {"2", 184.f}, {"3", 0.f}}) {
    const Timing fall{{0, 0.5f, 0.8f}, Ease::InQuad};
    for (const bool isFull : {false, true}) {
      const std::string clip = isFull ? "fx_feizhu_zuanshi_hit0" : "fx_jiesuan_zuanshi_ruguan0";
      // The gem starts at its star, reaches the middle at 0.5 and has faded by 0.8. On the way it
      // goes on to y = -60 in the normal clip, or bounces off to (140, 60) in the full one. "end"
      // fires at 0.85, after the fade and before the clip's own end at 0.9.
      rig.Add(clip + number, 0.9f)
          .Show("gem", {"Icon/coin"})
          .MoveX("gem", {x, 0, isFull ? 140.f : 0}, fall)
          .MoveY("gem", {160, 0, isFull ? 60.f : -60}, fall)
          .Fade("gem", {1, 1, 0}, fall)
          .Squash("bank", {1, 0.85f, 1}, {{0.5f, 0.65f, 0.85f}})
          .Event(0.85f, "end");
    }
  }
}

}  // namespace

// clang-format off
Rig VictoryRig() {
  Rig rig({{.name = "ribbon", .sprite = "Kit/ribbon", .scale = {1.14, 1.14}},
           {.name = "words", .parent = "ribbon", .at = kOnRibbon}});
  rig.Add("enter", 0.6)
      .ScaleX("ribbon", {0, 1.12, 0.96, 1})
      .ScaleY("ribbon", {0.4, 0.9, 1.08, 1})
      .Scale("words", {0, 0, 1.25, 1});
  return rig;
}

Rig DefeatRig() {
  Rig rig({{.name = "ribbon", .sprite = "Play/grey_ribbon", .scale = {1.1, 1.1}},
           {.name = "words", .parent = "ribbon", .at = kOnRibbon},
           {.name = "heart", .at = {0, -340}},
           {.name = "glow", .parent = "heart", .sprite = "Kit/glow", .at = {0, 120},
            .scale = {2, 2}, .color = Rgb(0x7a6cf0, 0.5)},
           {.name = "left", .parent = "heart", .sprite = "Play/heart_left"},
           {.name = "right", .parent = "heart", .sprite = "Play/heart_right"}});
  // Shared by the ribbon's tilt and both halves of the heart, so that they happen at one moment.
  // It starts at 0.75, just when the heart's shaking ends.
  const Timing breaking{{0.75, 1.05}, Ease::OutBack};
  rig.Add("enter", 1.2)
      .MoveY("ribbon", {300, -24, 0}, {{0, 0.3, 0.5}})
      .Fade("ribbon", {0, 1}, {{0, 0.2}})
      .Turn("ribbon", {0, -3}, breaking)
      .Scale("heart", {0, 1.1, 1}, {{0.1, 0.35, 0.45}})
      .Turn("heart", {0, 5, -5, 5, 0}, {{0.45, 0.52, 0.6, 0.68, 0.75}})
      .Turn("left", {0, 13}, breaking)
      .Turn("right", {0, -13}, breaking);
  // Starts and ends on the values that "enter" leaves behind, -3 for the ribbon and 13 and -13 for
  // the halves, so there is no jump between the clips or between rounds.
  rig.Add("loop", 2.6)
      .Turn("ribbon", {-3, -1.5, -3})
      .MoveY("heart", {0, -10, 0})
      .Turn("left", {13, 10, 13})
      .Turn("right", {-13, -10, -13});
  return rig;
}

Rig PiggyBankRig() {
  Rig rig({{.name = "gem", .at = {0, 80}, .scale = {0.7, 0.7}},
           {.name = "bank", .sprite = "Map/piggy_bank", .scale = {1.8, 1.8}}});
  rig.Add("enter", 0.5).Scale("bank", {0, 1.15, 1});
  rig.Add("fx_jinzhu_end", 0.9).Scale("bank", {1, 1.2, 0});
  // Needs the bones "gem" and "bank" from the list above.
  AddGemClips(rig);
  return rig;
}

GameObject& AddFireworks(GameObject& object) {
  constexpr float kRound = 2.7;
  constexpr Vec2 kPlaces[] = {{-230, 500}, {250, 40}, {-270, -40}, {220, 530}, {200, -330}, {0, 580}};
  ParticleSystem& sky = object.Add<ParticleSystem>();
  for (size_t i = 0; i < std::size(kPlaces); ++i) {
    const fx::Hue& hue = fx::kBubbleHues[i % fx::kBubbleHues.size()];
    // Spreads the six places over one round: the delays are 0, 0.45, 0.9 and so on to 2.25, and
    // the first place is due again at 2.7.
    const float delay = kRound * i / std::size(kPlaces);
    sky.Emit(Every(kRound, delay, kPlaces[i], fx::Flash(300, hue.body)));
    // Shares place, delay and period with the flash and the sparks, so the three make up one
    // firework.
    sky.Emit(Every(kRound, delay, kPlaces[i], {
        .sprite = "Particle/streak", .burst = 18, .life = 0.6, .even = true, .speed = 560, .drag = 4,
        .size = 64, .grow = {0.5, 1, 0.4}, .aligned = true, .colors = {hue.light, hue.body}}));
    sky.Emit(Every(kRound, delay, kPlaces[i], {
        .burst = 34, .life = {0.9, 1.4}, .speed = {260, 680}, .drag = 3.6, .gravity = 170,
        .size = {20, 38}, .grow = {0.6, 1, 0.7, 0}, .spin = {-200, 200},
        .colors = {hue.light, hue.body, kWhite}}));
  }
  return object;
}

GameObject& AddConfetti(GameObject& object) {
  Emitter paper{.sprite = "Particle/confetti", .size = {18, 30}, .turn = {0, 360},
                .spin = {-420, 420}, .colors = fx::Rainbow(), .fade = {1, 1, 1, 0}};
  ParticleSystem& air = object.Add<ParticleSystem>();
  // Two cannons go off as the panel arrives.
  for (const float side : {-1.f, 1.f}) {
    // Works on a copy, so the settings of a cannon do not reach the paper that falls later.
    Emitter cannon = fx::After(0.8, fx::At({side * 400, -380}, paper));
    cannon.burst = 60;
    cannon.life = {2, 3};
    // Both cannons aim inwards, 90 being straight up: the left one spans 48 to 84 degrees, the
    // right one 96 to 132.
    cannon.angle = {90 + side * 24 - 18, 90 + side * 24 + 18};
    cannon.speed = {900, 2500};
    cannon.drag = 2.2;
    cannon.gravity = 520;
    air.Emit(cannon);
  }
  // From here on `paper` becomes the steady fall from above. These lines must stay after the
  // cannons, which are copied from it.
  paper.rate = 11;
  paper.life = 7;
  paper.angle = {255, 285};
  paper.speed = {170, 270};
  air.Emit(fx::Across({960, 0}, fx::At({0, 860}, paper)));
  return object;
}

GameObject& AddRain(GameObject& object) {
  // An angle of 262 leans 8 degrees from straight down, so a streak drifts about 126 to the left
  // over a drop of 900; the source is set 80 to the right to make up for part of that.
  object.Add<ParticleSystem>().Emit({
      .sprite = "Particle/streak", .rate = 50, .warm = true, .life = 1.9, .at = {80, 900},
      .area = {1200, 0}, .angle = 262, .speed = {850, 1100}, .size = {50, 90}, .stretch = {0.6, 1},
      .aligned = true, .colors = {Rgb(0xa8c8ff, 0.4)}, .fade = {1}});
  return object;
}

void BuildStarBurst(GameObject& burst) {
  using namespace fx;
  burst.Add<ParticleSystem>()
      .Emit(Flash(340, kYellow.light))
      .Emit(Wave(380, kYellow.light))
      .Emit(Debris("Particle/star", 14, {18, 34}, {kYellow.body, kYellow.light, kWhite}, 520))
      .Emit({.rate = 3, .radius = {30, 80}, .size = {24, 44}, .grow = {0, 1, 0}});
}
// clang-format on

void AddCheeringElves(GameObject& title) {
  constexpr struct {
    Vec2 place;
    float side;
  } kElves[] = {{{-132, 112}, 92}, {{0, 134}, 116}, {{132, 112}, 92}};
  for (int i = 0; const auto& [place, side] : kElves) {
    GameObject& elf = kit::Icon(title, "Elf", "Icon/elf", place, side).gameObject();
    // The bobbing times differ, 0.7, 0.78 and 0.86, so the elves do not move in step, and their
    // pop-ins are staggered from 0.3 to 0.5.
    kit::PopIn(kit::Sway(kit::Bob(elf, {0, 7}, 0.7f + 0.08f * i), 8, 1.3f), 0.3f + 0.1f * i);
    ++i;
  }
}

}  // namespace fp

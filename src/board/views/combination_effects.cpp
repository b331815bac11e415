// A shot that carries three skills, or all four.
#include "board/views/board_effects.h"
#include "board/views/effect_kit.h"

namespace fp::fx {
namespace {

// The four emblems circle on a wheel of runes and meet just as the bubbles pop.
Rig SummoningRig() {
  // The dusk has no parent, so it neither turns nor shrinks with the wheel. The runes and emblems
  // do both.
  std::vector<Bone> bones{
      {.name = "dusk", .sprite = "Kit/white", .scale = {200, 320}, .color = Rgb(0x12082e)},
      {.name = "wheel"},
      {.name = "runes",
       .parent = "wheel",
       .sprite = "Board/runes",
       .scale = {2.8, 2.8},
       .color = kYellow.light,
       .blend = Blend::Additive}};
  for (size_t i = 0; i < kSkillHues.size(); ++i) {
    const std::string emblem = "Skill/" + std::to_string(i + 1);
    // The emblems sit at 0, 90, 180 and 270 degrees, 215 from the centre. The offset is in the
    // wheel's space, so when the wheel shrinks to 0 they travel to the centre without a move of
    // their own.
    const Vec2 at = Direction(90.f * i) * 215.f;
    bones.push_back({.name = emblem + " glow",
                     .parent = "wheel",
                     .sprite = "Particle/glow",
                     .at = at,
                     .scale = {2.4, 2.4},
                     .color = kSkillHues[i].body});
    bones.push_back(
        {.name = emblem, .parent = "wheel", .sprite = emblem, .at = at, .scale = {2.2, 2.2}});
  }
  Rig rig(std::move(bones));
  // The wheel is gone at 0.9 s, and the dusk takes the remaining 0.4 s to clear. The turn of -420
  // is one full round and 60 degrees more, and InQuad makes it gather speed towards the meeting.
  rig.Add("summon", 1.3)
      .Fade("dusk", {0, 0.55, 0.55, 0}, {.at = {0, 0.2, 0.9, 1.3}})
      .Scale("wheel", {0, 1.05, 1, 0}, {.at = {0, 0.25, 0.65, 0.9}})
      .Turn("wheel", {0, -420}, {.at = {0, 0.9}, .ease = Ease::InQuad});
  return rig;
}

Colors SkillColors() { return {kYellow.body, kEmber, kGreen.light, kBlue.light}; }

}  // namespace

// clang-format off
void RegisterSkillCombinations() {
  // Three rows above and below, from wall to wall.
  const Vec2 band{700, 350};
  // The beam is stretched eightfold along its own height and then turned by 90, which lays it
  // along the rows. Lightning comes at 22 a second for 0.35 s, so about 7 bolts of 0.16 s each
  // flicker in turn. The negative gravity makes the flames rise.
  Register("FX/Skill/fx_3skill_remove2", kOverBoard + 2, {
      {.sprite = "Particle/beam", .burst = 1, .life = 0.6, .size = 520, .stretch = {1, 8},
       .grow = {0.25, 1, 1.1, 1.15}, .turn = 90, .colors = {kPurple.light}, .fade = {0.8, 0.6, 0.3, 0},
       .blend = Blend::Additive},
      {.sprite = "Board/lightning", .rate = 22, .duration = 0.35, .life = 0.16, .area = {340, 330},
       .size = {400, 560}, .turn = {-8, 8}},
      {.sprite = "Particle/flame", .burst = 22, .life = {0.4, 0.7}, .area = band, .gravity = -400,
       .size = {50, 84}, .grow = {0.3, 1, 0.3}, .tint = Burning()},
      Across(band, Debris("Particle/leaf", 18, {22, 34}, {kGreen.light, kGreen.body})),
      Across(band, Sparks(30, 80, SkillColors()))});
  // Drawn behind the bubbles. Rays spin at 70 and the runes at -70, so the two layers turn against
  // each other.
  Register("FX/Skill/fx_3skill_bg", kBehindBubble - 2, {
      Rays(1500, kPurple.body.WithAlpha(0.55), 1.1),
      {.sprite = "Board/runes", .burst = 1, .life = 1.1, .size = 680, .grow = {0.5, 0.9, 1, 1.05},
       .spin = -70, .colors = {kPurple.light.WithAlpha(0.6)}, .blend = Blend::Additive}});

  Register("FX/Skill/fx_4skill_light", [](GameObject& root) {
    // Just before the wheel vanishes at 0.9 s, so that the flash covers its end. The gathering
    // sparks start at 0.4 s and live 0.48 s, which ends them at 0.88 s too; a change to the clip's
    // times has to be carried over to these numbers.
    constexpr float kClimax = 0.88;
    AddFigure(root, kOverBoard + 2, SharedRig<SummoningRig>()).Opening("summon");
    AddParticles(root, kOverBoard + 2, {
        After(0.4, Gathering(24, 380, SkillColors(), 0.48)),
        After(kClimax, Rays(1500, kYellow.body.WithAlpha(0.8), 0.8)), After(kClimax, Wave(1300, kWhite, 0.7)),
        After(kClimax, Streaks(20, 420, SkillColors())), After(kClimax, Flash(1300, kYellow.light.WithAlpha(0.7), 0.35))});
  });
  Register("FX/Skill/fx_4skill_ball", kOverBoard, {
      Wave(110, kYellow.light), Debris("Particle/star", 4, {16, 26}, SkillColors(), 380)});
}
// clang-format on

}  // namespace fp::fx

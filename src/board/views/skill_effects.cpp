// Lightning, fire, wood, ice, dye and laser: the aura of a bubble that carries one, and its work.
#include "board/views/board_effects.h"
#include "board/views/effect_kit.h"

namespace fp::fx {
namespace {

// Marks an aura that gets no badge; the badge numbers start at 1.
constexpr int kNoSkill = 0;

// The bolt bone has no picture; it carries the two halves, so one track flips both. The glare
// stands outside it and flickers on its own.
Rig LightningRig() {
  Rig rig({{.name = "bolt"},
           {.name = "left", .parent = "bolt", .sprite = "Board/lightning", .at = {-194, 0}},
           {.name = "right", .parent = "bolt", .sprite = "Board/lightning", .at = {194, 0}},
           {.name = "glare",
            .sprite = "Particle/beam",
            .turn = 90,
            .scale = {2.6, 15},
            .color = kYellow.body,
            .blend = Blend::Additive,
            .depth = -1}});
  // The sign changes from key to key, which mirrors the bolt, and the ease saves the movement for
  // the end of a step, so it jerks rather than swings.
  rig.Add("strike", 0.6)
      .ScaleY("bolt", {1.7, -1.3, 1.2, -1.5, 1, -0.9, 0.6, 0}, {.ease = Ease::InExpo})
      .Fade("bolt", {1, 1, 1, 0})
      .Fade("glare", {1, 0.5, 0.9, 0.4, 0});
  return rig;
}

// It climbs a row every quarter of a second, as the bubbles in its way pop.
Rig VineRig() {
  Rig rig({{.name = "vine", .sprite = "Board/vine", .at = {0, -10}}});
  // The growth is linear because BuildVine times its rows evenly: its last one goes off at 1.15
  // seconds, just when the vine reaches full height, so the two must change together. The fade
  // then ends with the clip at 1.7.
  rig.Add("grow", 1.7)
      .ScaleY("vine", {0.12, 1.08}, {.at = {0, 1.15}, .ease = Ease::Linear})
      .ScaleX("vine", {0.6, 1.6, 1.4}, {.at = {0, 0.3, 0.6}})
      .Turn("vine", {0, 4, -3, 3, -2, 1, 0})
      .Fade("vine", {1, 0}, {.at = {1.35, 1.7}});
  return rig;
}

// clang-format off
// A shot that carries a skill also switches on the badge, which has a corner of its own.
void RegisterAura(const std::string& name, int skill, std::vector<Emitter> behind,
                  std::vector<Emitter> over) {
  // The lists are captured by value, since the builder can run long after this call has returned.
  Register("FX/Skill/fx_skill_" + name, [=](GameObject& root) {
    AddParticles(root, kBehindBubble, behind);
    AddParticles(root.AddChild("Front"), kInBubble, over);
    if (skill == kNoSkill) return;
    // Skills 1 to 4 give 45, 135, 225 and 315 degrees, a corner each.
    GameObject& badge = root.AddChild("Badge", Direction(90.f * skill - 45) * 0.34f).SetScale(0.72f);
    badge.Add<SpriteRenderer>(Sprite("Skill/" + std::to_string(skill)), kOverCover);
    badge.SetActive(false);
  });
}

void RegisterAuras() {
  RegisterAura("zap", 1, {Halo(140, kYellow.body)}, {
      {.sprite = "Particle/bolt", .burst = 4, .repeat = 0.13, .warm = true, .life = {0.14, 0.2},
       .radius = {29, 36}, .size = {44, 60}, .turn = {65, 115}, .aligned = true,
       .colors = {kYellow.light, kWhite, kYellow.body}, .fade = {1, 1, 0.4}}});
  // The flames start between -20 and 200 degrees, which leaves the underside bare, and negative
  // gravity carries them up.
  RegisterAura("fire", 2, {
      Halo(140, kEmber),
      {.sprite = "Particle/flame", .rate = 44, .warm = true, .life = {0.4, 0.6}, .radius = {24, 30},
       .angle = {-20, 200}, .speed = 14, .gravity = -240, .size = {32, 44}, .grow = {0.8, 1, 0.3},
       .tint = Burning()}}, {
      {.sprite = "Particle/dot", .rate = 6, .warm = true, .life = 0.8, .radius = {14, 30},
       .gravity = -130, .size = {4, 8}, .tint = Burning()}});
  // A leaf circles 200 * 1.8 = 360 degrees in its life. The next three come at half that, midway
  // between the old ones, so six leaves go round 60 degrees apart.
  RegisterAura("wood", 3, {Halo(130, kGreen.body)}, {
      {.sprite = "Particle/leaf", .burst = 3, .repeat = 0.9, .warm = true, .life = 1.8,
       .radius = 34, .even = true, .orbit = 200, .size = 21, .grow = {0, 1, 1, 1, 0}, .turn = 70,
       .aligned = true, .colors = {kGreen.light, Rgb(0x7fe04a)}, .fade = {1}}});
  RegisterAura("ice", 4, {Halo(140, kBlue.light)}, {
      {.sprite = "Particle/snow", .rate = 6, .warm = true, .life = 1.2, .radius = {26, 36},
       .speed = 6, .gravity = 26, .size = {13, 21}, .grow = {0, 1, 1, 0}, .spin = {-90, 90},
       .fade = {1}}});
  // Five dots turn 72 * 2 = 144 degrees, two of their gaps, so the next set grows where the last
  // one shrank away.
  RegisterAura("ranse", kNoSkill, {}, {
      {.sprite = "Particle/dot", .burst = 5, .repeat = 2, .warm = true, .life = 2, .radius = 30,
       .even = true, .orbit = 72, .size = 10, .grow = {0, 1, 1, 1, 0}, .colors = Rainbow(),
       .fade = {1}}});
  RegisterAura("jiguang", kNoSkill, {Halo(120, kMagenta)}, {
      {.sprite = "Particle/streak", .burst = 6, .repeat = 1.1, .warm = true, .life = 0.6,
       .radius = 14, .even = true, .speed = 34, .size = 24, .grow = {0, 1, 0}, .aligned = true,
       .colors = {Rgb(0xffd6f4)}}});
}

// The fire draws breath, then rolls over the first ring of bubbles and the second as they pop.
std::vector<Emitter> Blaze() {
  // A ring of radius 64 starts its flames at 19 to 44, short of its mark, because they fly
  // outwards at 120 to 240 and slow down.
  const auto ring = [](float delay, int flames, float radius) -> Emitter {
    return {.sprite = "Particle/flame", .burst = flames, .delay = delay, .life = {0.4, 0.6},
            .radius = {radius - 45, radius - 20}, .even = true, .speed = {120, 240}, .drag = 5,
            .gravity = -320, .size = {56, 104}, .grow = {0.5, 1, 0.8, 0.2}, .turn = {-25, 25},
            .colors = {kWhite, Rgb(0xffa070), Rgb(0xffd8a0)}, .tint = Burning()};
  };
  // The breath takes 0.33 seconds; the first ring goes off at that moment and the second at 0.58.
  // The delays set the time, not the order in the list.
  return {
      After(0.7, Smoke(10, 130, Rgb(0x4a3050, 0.55))),
      {.sprite = "Particle/flame", .rate = 60, .duration = 0.4, .life = 0.35, .radius = {0, 18},
       .gravity = -500, .size = {50, 80}, .grow = {0.7, 1, 0.3}, .tint = Burning()},
      Closing(240, kEmber, 0.33), Gathering(10, 110, {kYellow.body, kEmber}, 0.33),
      ring(0.33, 14, 64), ring(0.58, 24, 124),
      After(0.35, Wave(350, kEmber, 0.65)), After(0.35, Flash(300, kYellow.body, 0.4)),
      After(0.6, Flash(460, kEmber, 0.5)), After(0.6, Sparks(18, 190, {kYellow.light, kEmber}))};
}

std::vector<Emitter> Frost() {
  // The smaller icicles have their angles shifted by 30, half the gap of 60 between six, which
  // puts them between the big ones. The shards fly at 0.42, as the ice fades.
  return {
      Smoke(9, 96, Rgb(0xdff6ff, 0.7)), Wave(290, kBlue.light, 0.5),
      {.sprite = "Board/icicle", .burst = 6, .life = 0.6, .even = true, .size = 46,
       .grow = {0.3, 1.1, 1, 1, 1, 1}, .aligned = true, .fade = {1, 1, 1, 1, 0}},
      {.sprite = "Board/icicle", .burst = 6, .life = 0.55, .radius = 8, .angle = {30, 390},
       .even = true, .size = 28, .grow = {0, 1.1, 1, 1, 1}, .aligned = true, .fade = {1, 1, 1, 0}},
      Flash(220, kBlue.light),
      {.sprite = "Particle/snow", .burst = 14, .life = {0.7, 1.2}, .speed = {200, 560}, .drag = 4,
       .gravity = 90, .size = {16, 32}, .spin = {-160, 160}},
      After(0.42, Across({130, 130}, Debris("Particle/shard", 16, {14, 26}, {kWhite, kBlue.light})))};
}

void BuildLightning(GameObject& root) {
  AddFigure(root, kOverBoard + 2, SharedRig<LightningRig>()).Opening("strike");
  // The bolts stop coming at 0.45 seconds and live at most 0.2, so the last go out soon after the
  // strike ends at 0.6.
  AddParticles(root, kOverBoard + 2, {
      {.sprite = "Particle/bolt", .rate = 70, .duration = 0.45, .life = {0.1, 0.2},
       .area = {700, 40}, .size = {50, 100}, .turn = {0, 360}, .colors = {kYellow.light, kWhite}},
      Across({700, 10}, Sparks(30, 70, {kYellow.body, kYellow.light, kWhite}))});
}

void BuildVine(GameObject& root) {
  AddFigure(root, kOverBoard + 2, SharedRig<VineRig>()).Opening("grow");
  std::vector<Emitter> emitters{Wave(170, kGreen.light)};
  for (int row = 0; row <= 5; ++row) {
    // Rows of bubbles 64 wide lie 64 * 0.866, about 55, apart when they are closely packed.
    const Vec2 tip{0, 55.f * row};
    // The burst leads the quarter-second beat by 0.1: row 1 goes at 0.15 and row 5 at 1.15. Row 0
    // would come out negative and is held at zero.
    const float delay = std::max(0.f, 0.25f * row - 0.1f);
    emitters.push_back(After(delay, At(tip, Flash(190, kGreen.body))));
    emitters.push_back(After(delay, At(tip, Debris("Particle/leaf", 7, {20, 32},
                                                   {kGreen.light, Rgb(0x7fe04a), kGreen.body}))));
  }
  AddParticles(root, kOverBoard + 2, emitters);
}

// Paint lands on the six neighbours and on the six cells beyond them.
std::vector<Emitter> Dye(const Hue& hue) {
  const auto splats = [&hue](float delay, float radius) -> Emitter {
    return {.sprite = "Board/splat", .burst = 6, .delay = delay, .life = 0.6, .radius = radius,
            .angle = {-30, 330}, .even = true, .size = {66, 80}, .grow = {0.2, 1.1, 1, 1, 1},
            .turn = {0, 360}, .colors = {Lerp(hue.body, hue.light, 0.3f)}, .fade = {1, 1, 0.8, 0}};
  };
  // The splats land 64 out, one bubble's width, and 0.1 seconds later 128 out.
  return {Wave(330, hue.light, 0.5), splats(0, 64), splats(0.1, 128),
          {.sprite = "Particle/drop", .burst = 18, .life = {0.4, 0.7}, .speed = {300, 700},
           .drag = 4, .gravity = 500, .size = {16, 28}, .aligned = true,
           .colors = {hue.body, hue.light}},
          Flash(160, hue.light)};
}
// clang-format on

}  // namespace

void RegisterSkills() {
  RegisterAuras();
  // The flash comes at 0.38, just before the ring and the sparks, which take 0.4, have closed in.
  Register("FX/Skill/fx_skill_juneng", kOverBoard,
           {Closing(260, kWhite), Gathering(12, 130, {kYellow.light, kWhite, kBlue.light}),
            After(0.38, Flash(220, kWhite)), After(0.38, Streaks(10, 90, {kWhite}))});
  Register("FX/Skill/fx_skill_zap_remove", BuildLightning);
  Register("FX/Skill/fx_skill_fire_remove", kOverBoard + 2, Blaze());
  Register("FX/Skill/fx_skill_wood_remove", BuildVine);
  Register("FX/Skill/fx_skill_ice_remove", kOverBoard + 2, Frost());
  // The names count from 1 and the hues from 0, so the first hue is registered as
  // fx_skill_ranse_remove_1.
  for (size_t i = 0; i < kBubbleHues.size(); ++i) {
    Register("FX/Skill/fx_skill_ranse_remove_" + std::to_string(i + 1), kOverBoard,
             Dye(kBubbleHues[i]));
  }
}

}  // namespace fp::fx

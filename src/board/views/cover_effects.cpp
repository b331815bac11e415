// What sits on a bubble: doors, wisps and the spider, and the ends of clouds, chains and webs.
#include "board/views/board_effects.h"
#include "board/views/effect_kit.h"

namespace fp::fx {
namespace {

Rig DoorRig() {
  // One leaf sprite serves both sides: under a parent scaled by -1, the right leaf's offset of -28
  // comes out at +28, with its picture flipped.
  Rig rig({{.name = "mirror", .scale = {-1, 1}},
           {.name = "left", .sprite = "Door/leaf", .at = {-28, 0}},
           {.name = "right", .parent = "mirror", .sprite = "Door/leaf", .at = {-28, 0}},
           {.name = "frame", .sprite = "Door/frame"}});
  // An open leaf is narrower and lower than a shut one, which makes a flat sprite look swung back.
  constexpr Vec2 kShut{1, 1}, kOpen{0.24f, 0.62f};
  const auto swing = [&rig](const char* name, float seconds, Vec2 from, Vec2 to, Ease ease) {
    Rig::ClipBuilder clip = rig.Add(name, seconds);
    // Both leaves take the same keys, since the mirror already turns the right one round.
    for (const char* leaf : {"left", "right"}) {
      clip.ScaleX(leaf, {from.x, to.x}, {.ease = ease})
          .ScaleY(leaf, {from.y, to.y}, {.ease = ease});
    }
  };
  swing("open", 0.35f, kShut, kOpen, Ease::OutBack);
  swing("close", 0.4f, kOpen, kShut, Ease::OutBounce);
  // The static clips go from a pose to the same pose, so they set the door open or shut with no
  // visible swing.
  swing("open_static", 0.05f, kOpen, kOpen, Ease::Linear);
  swing("close_static", 0.05f, kShut, kShut, Ease::Linear);
  return rig;
}

// Three wisps on a dotted ring. The clips differ so that neighbours do not turn in step.
Rig WispsRig() {
  // The wisps stand 120 degrees apart, 26 from the centre, and being children of the ring they
  // circle when it turns.
  Rig rig(
      {{.name = "ring", .sprite = "Board/orbit"},
       {.name = "first", .parent = "ring", .sprite = "Board/wisp", .at = Direction(90) * 26.f},
       {.name = "second", .parent = "ring", .sprite = "Board/wisp", .at = Direction(210) * 26.f},
       {.name = "third", .parent = "ring", .sprite = "Board/wisp", .at = Direction(330) * 26.f}});
  for (const auto& [name, seconds, turn] :
       {std::tuple{"anim1", 3.f, 360.f}, {"anim2", 3.8f, -360.f}, {"anim3", 4.6f, 360.f}}) {
    // Each clip makes one whole round at a steady speed and ends on the scale it began with, so a
    // repeat shows no seam. The scale keys are shifted from wisp to wisp: at every key one is at
    // 1.2, one at 1 and one at 0.8.
    rig.Add(name, seconds)
        .Turn("ring", {0, turn}, {.ease = Ease::Linear})
        .Scale("first", {1.2, 0.8, 1, 1.2})
        .Scale("second", {1, 1.2, 0.8, 1})
        .Scale("third", {0.8, 1, 1.2, 0.8});
  }
  return rig;
}

Rig SpiderRig() {
  // The first bone has no sprite; it carries the rest, so moving, scaling or fading it affects the
  // whole spider. The left legs reuse the right ones' sprite through the mirror.
  Rig rig({{.name = "spider", .at = {0, -1}},
           {.name = "mirror", .parent = "spider", .scale = {-1, 1}},
           {.name = "left", .parent = "mirror", .sprite = "Spider/legs", .at = {8, 0}},
           {.name = "right", .parent = "spider", .sprite = "Spider/legs", .at = {8, 0}},
           {.name = "body", .parent = "spider", .sprite = "Spider/body"},
           {.name = "eyes", .parent = "body", .sprite = "Spider/eyes", .at = {0, -2}}});
  // The eyes shrink to a tenth of their height and are back within 0.18 s, which reads as a blink.
  rig.Add("static", 1.6)
      .Squash("body", {1, 1.06, 1})
      .ScaleY("eyes", {1, 0.1, 1}, {.at = {0.9, 0.98, 1.08}});
  // The mirror reverses the sense of a turn, so 14 on the left and -10 on the right swing both
  // pairs the same way on the screen. Equal values, as in the attack, move them symmetrically
  // instead.
  rig.Add("pose1", 1.4)
      .Turn("left", {0, 14, -10, 14, -10, 0})
      .Turn("right", {0, -10, 14, -10, 14, 0})
      .MoveY("spider", {0, 4, 0});
  // The repeated values hold the tilt for a moment on each side before it swings over.
  rig.Add("pose2", 2).Turn("spider", {0, 14, 14, -14, -14, 0}).MoveX("eyes", {0, -2, -2, 2, 2, 0});
  // The tracks share these times so that body, legs and eyes stay together: it draws in until 0.15
  // s, is largest at 0.3 s and recovers by 0.8 s.
  const Timing lunge{.at = {0, 0.15, 0.3, 0.8}, .ease = Ease::OutQuad};
  rig.Add("attack", 0.8)
      .Scale("spider", {1, 0.8, 1.6, 1}, lunge)
      .Turn("left", {0, -20, 35, 0}, lunge)
      .Turn("right", {0, -20, 35, 0}, lunge)
      .Tint("eyes", {kWhite, kRed.body, kRed.body, kWhite}, lunge);
  // The move is in two parts because a Timing carries one ease: the hop slows towards its top, and
  // the drop after 0.25 s speeds up. The fade falls in the last stretch, so the spider is gone
  // when the clip ends.
  rig.Add("remove", 1.1)
      .MoveY("spider", {0, 45}, {.at = {0, 0.25}, .ease = Ease::OutQuad})
      .MoveY("spider", {0, -420}, {.at = {0.25, 1.1}, .ease = Ease::InQuad})
      .Turn("spider", {0, 200})
      .Scale("spider", {1, 1.4, 1.4, 1.2})
      .Turn("left", {0, 30, -25, 30, -25, 30, -25, 30, -25})
      .Turn("right", {0, -25, 30, -25, 30, -25, 30, -25, 30})
      .Fade("spider", {1, 1, 1, 0});
  return rig;
}

// clang-format off
void RegisterCoverEnds() {
  const Colors steel{Rgb(0xdfe3f7), Rgb(0x9aa0c4)};
  Register("FX/Remove/fx_cloud_remove", kOverBoard, {Smoke(8, 52, kWhite)});
  // The cover's own sprite is thrown up as a single particle. At 300 against a gravity of 1300 it
  // turns after about 0.23 s and spends the rest of its 0.8 s falling.
  Register("FX/Remove/fx_shuo1_remove", kOverBoard, {
      {.sprite = "Cover/3", .burst = 1, .life = 0.8, .angle = {70, 110}, .speed = 300,
       .gravity = 1300, .size = 76, .grow = {1, 1.3, 1.2}, .spin = {-260, 260}},
      Streaks(8, 70, {kYellow.light}), Debris("Particle/chip", 6, {9, 15}, {kYellow.body}),
      Flash(130, kYellow.light)});
  Register("FX/Remove/fx_shuo2_remove", kOverBoard, {
      Across({50, 0}, Debris("Board/link", 4, 26, {kWhite})),
      Debris("Particle/chip", 5, {6, 11}, steel), Sparks(4, 40, {kWhite})});
  // The cover sprite swells from 76 to 114 while it fades, so it seems to tear open over the
  // bubble.
  Register("FX/Function/fx_zhizhusi_remove", kOverBoard, {
      {.sprite = "Cover/4", .burst = 1, .life = 0.3, .size = 76, .grow = {1, 1.35, 1.5}, .spin = 90,
       .fade = {1, 0}},
      Debris("Particle/streak", 12, {18, 30}, {kWhite}, 220)});
}
// clang-format on

}  // namespace

void RegisterCovers() {
  // No opening clip is set, since the door may have to appear open or shut.
  Register("FX/Skill/fx_skill_door",
           [](GameObject& root) { AddFigure(root, kOverCover, SharedRig<DoorRig>()); });
  Register("FX/Skill/fx_skill_dots",
           [](GameObject& root) { AddFigure(root, kOverCover, SharedRig<WispsRig>()); });
  Register("FX/Skill/fx_dost_fly", [](GameObject& root) {
    const Color aqua = Rgb(0x7ff5e8);
    // The trail and the halo are separate systems, because one is to be left behind along the way
    // and the other surrounds the wisp.
    AddTrail(root, kOverBoard, {Wake("Particle/spark", 26, {aqua, kWhite})});
    AddParticles(root, kOverBoard, {Halo(110, aqua)});
    root.AddChild("Wisp").SetScale(1.8f).Add<SpriteRenderer>(Sprite("Board/wisp"), kOverBoard);
  });
  Register("FX/Skill/fx_skill_zhizhu",
           [](GameObject& root) { AddFigure(root, kOverCover, SharedRig<SpiderRig>()); });
  Register("FX/Function/bubble_infect", [](GameObject& root) {
    AddTrail(root, kOverBoard, {Wake("Particle/dot", 10, {kWhite, kPurple.light})});
    // The flying cover is itself one particle. It does not fade, and it lives for 1 s, so a longer
    // flight would go on with the trail alone.
    AddParticles(
        root, kOverBoard,
        {{.sprite = "Cover/4", .burst = 1, .life = 1, .size = 76, .spin = 420, .fade = {1}}});
  });
  RegisterCoverEnds();
}

}  // namespace fp::fx

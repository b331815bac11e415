// The elves in their bubbles and the big elf in its globe.
#include "board/views/board_effects.h"
#include "board/views/effect_kit.h"

namespace fp::fx {
namespace {

void Flutter(Rig::ClipBuilder clip, float beatsASecond, float degrees) {
  std::vector<float> beats(2 * static_cast<int>(clip.Length() * beatsASecond) + 1);
  // Odd keys hold the stroke and even keys stay at zero, so the wings begin and end at rest and a
  // repeated clip shows no jump.
  for (size_t i = 1; i < beats.size(); i += 2) beats[i] = -degrees;
  // Both wings take the same list; the left one hangs from the mirror bone, which turns its stroke
  // the other way round.
  clip.Turn("right wing", beats).Turn("left wing", beats);
}

void Blink(Rig::ClipBuilder clip, float time) {
  // The eyes bone has no picture of its own in ElfBones, so the clip supplies the shut eyes, for
  // 0.13 seconds.
  clip.Show("eyes", {"Elf/eyes_shut", ""}, {time, time + 0.13f});
}

// The three idle poses: hovering, peering to one side, and knocking to be let out.
void AddIdleClips(Rig& rig) {
  auto hovering = rig.Add("elf_static1", 2.2).MoveY("elf", {0, 3, 0, 3, 0});
  Flutter(hovering, 2.5, 22);
  Blink(hovering, 1.4);

  auto peering = rig.Add("elf_static2", 1.8).Turn("elf", {9, 14, 9}).MoveY("elf", {0, 4, 0});
  Flutter(peering, 3, 26);
  Blink(peering, 0.5);

  // The jumps and the squash have seven keys apiece, so a dip to -3 falls together with 0.9 and a
  // rise to 8 with 1.07.
  auto knocking = rig.Add("elf_static3", 1.3)
                      .MoveY("elf", {0, -3, 8, -3, 8, -2, 0})
                      .Squash("elf", {1, 0.9, 1.07, 0.9, 1.07, 0.94, 1})
                      .Show("eyes", {"Elf/eyes_glad", ""}, {0.2, 1.1});
  Flutter(knocking, 6, 34);
}

// Returns the builder so that the big elf can add its own tracks to the same clip.
Rig::ClipBuilder AddFlight(Rig& rig) {
  auto flight = rig.Add("elf_shake", 3)
                    .Turn("elf", {0, -16, 16, -14, 12, -10, 10, -10, 10, -10, 10, -10, 10, 0})
                    .Scale("right wing", {1.5})
                    .Scale("left wing", {1.5})
                    .Show("eyes", {"Elf/eyes_glad"});
  Flutter(flight, 8, 50);
  return flight;
}

// The picture of an elf is 116 units across.
std::vector<Bone> ElfBones(const std::string& body, float scale, float wingHeight) {
  return {
      {.name = "root", .scale = Vec2(scale)},
      {.name = "elf", .parent = "root"},
      {.name = "mirror", .parent = "elf", .scale = {-1, 1}},
      {.name = "left wing",
       .parent = "mirror",
       .sprite = "Elf/wing",
       .at = {28, wingHeight},
       .turn = 18},
      {.name = "right wing",
       .parent = "elf",
       .sprite = "Elf/wing",
       .at = {28, wingHeight},
       .turn = 18},
      {.name = "body", .parent = "elf", .sprite = body},
      {.name = "eyes", .parent = "elf"},
  };
}

Rig ElfRig() {
  // The place of the body in the list from ElfBones; a bone put in before it there would shift
  // this index.
  constexpr size_t kBody = 5;
  // At this scale the picture is 116 * 0.39, about 45 units across, which leaves room inside a
  // bubble of 64.
  std::vector<Bone> bones = ElfBones("Elf/envelope", 0.39f, -12);
  bones.front().at = {0, 3};
  bones[kBody].scale = {2, 2};  // the sprite it borrows comes at half scale
  Rig rig(std::move(bones));
  AddIdleClips(rig);
  // The turns join the poses end to end: the second pose starts and ends at 9 degrees, the other
  // two at 0. No clip runs straight between the first and the third.
  Flutter(rig.Add("elf_S1toS2", 0.4).Turn("elf", {0, 9}), 3, 26);
  Flutter(rig.Add("elf_S2toS1", 0.4).Turn("elf", {9, 0}), 3, 22);
  Flutter(rig.Add("elf_S2toS3", 0.35).Turn("elf", {9, -8, 0}), 6, 30);
  Flutter(rig.Add("elf_S3toS2", 0.45).Turn("elf", {0, -5, 9}), 5, 30);
  AddFlight(rig);
  return rig;
}

Rig BigElfRig() {
  std::vector<Bone> bones = ElfBones("Elf/big", 1.05f, -18);
  // The globe has no parent, so a change to the root's scale leaves it alone.
  bones.push_back({.name = "globe", .sprite = "Elf/globe", .depth = -1});
  bones.push_back({.name = "shine", .parent = "globe", .sprite = "Elf/globe_shine"});
  Rig rig(std::move(bones));
  AddIdleClips(rig);
  AddFlight(rig).Fade("globe", {0}).Scale("root", {0.65});
  return rig;
}

Rig BurstingGlobeRig() {
  Rig rig({{.name = "globe", .sprite = "Elf/globe"}});
  rig.Add("burst", 0.2).Scale("globe", {1, 1.35}, {.ease = Ease::OutQuad}).Fade("globe", {1, 0});
  return rig;
}

// The trail is for whoever sends the elf flying to switch on.
void AddFlightTrail(GameObject& root) {
  GameObject& trail = root.AddChild("Trail");
  AddTrail(trail, {}, {Wake("Particle/spark", 20, {kYellow.light, kGreen.light, kWhite})});
  trail.SetActive(false);
}

void BuildElf(GameObject& root, const char* sprite) {
  // The picture has to exist before the figure, whose body bone borrows it. This lets both elves
  // share one rig and still look different.
  SpriteRenderer& picture =
      root.AddChild("New Sprite").SetScale(0.5f).Add<SpriteRenderer>(Sprite(sprite));
  AddFigure(root, kInBubble, SharedRig<ElfRig>()).Borrow("body", picture);
  AddFlightTrail(root);
}

}  // namespace

void RegisterElves() {
  Register("FX/Elf/elfin", [](GameObject& root) { BuildElf(root, "Elf/envelope"); });
  Register("FX/Elf/elfin_fake",
           [](GameObject& root) { BuildElf(root, "Common/game_icon_elf_1_fake"); });
  Register("FX/Elf/bigElf", [](GameObject& root) {
    AddFigure(root.AddChild("bigElf"), kBehindBubble, SharedRig<BigElfRig>());
    AddFlightTrail(root);
  });
  Register("FX/Remove/bigElf_remove", [](GameObject& root) {
    AddFigure(root, kOverBoard, SharedRig<BurstingGlobeRig>()).Opening("burst");
    AddParticles(root, kOverBoard,
                 {Rays(460, kYellow.light, 0.9), Wave(380, kPurple.light, 0.55),
                  Across({120, 120}, Debris("Particle/shard", 24, {20, 38},
                                            {kPurple.light, kYellow.body, kWhite}, 520)),
                  Debris("Particle/heart", 8, {22, 32}, {Rgb(0xff9cc0)}, 460),
                  Sparks(18, 190, {kYellow.light, kWhite}), Flash(340, kWhite)});
  });
}

}  // namespace fp::fx

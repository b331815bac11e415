/*
 * Builds the witch's skeleton out of named bones and fills it with named clips. Most clips start
 * in Through, which turns a list of stances into tracks for the bones; Breathe, Face, Blink and
 * Sweat then add their own tracks to the same clip. AddTurn is run once for each mood, so the
 * confident and the anxious clips share their movements. Bones, sprites and clips are tied
 * together by plain strings, so a renamed bone or sprite has to be changed wherever it is used.
 * BuildWitch hangs the finished rig on an object and starts the looping "static" clip.
 */
#include "level/views/witch_view.h"

#include "engine/animation/skeleton.h"

namespace fp {
namespace {

using Clip = Rig::ClipBuilder;

constexpr int kWitchOrder = 1;

// clang-format off
std::vector<Bone> Bones() {
  // Places are relative to the parent, and each parent is listed before its children. The face is
  // thus 36 + 62 + 40 = 138 above the ground when she stands straight. The shadow is no child of
  // "witch", so a leap leaves it on the ground. The tears have no sprite until a clip shows one.
  return {
      {.name = "shadow", .sprite = "Witch/shadow", .depth = -3},
      {.name = "witch"},
      {.name = "left leg", .parent = "witch", .sprite = "Witch/leg", .at = {-14, 35}, .scale = {-1, 1}},
      {.name = "right leg", .parent = "witch", .sprite = "Witch/leg", .at = {14, 35}},
      {.name = "body", .parent = "witch", .sprite = "Witch/body", .at = {0, 36}},
      {.name = "cape", .parent = "body", .sprite = "Witch/cape", .at = {0, 64}, .depth = -2},
      {.name = "head", .parent = "body", .at = {0, 62}},
      {.name = "hair", .parent = "head", .sprite = "Witch/hair", .at = {0, 40}, .depth = -1},
      {.name = "left bunch", .parent = "head", .sprite = "Witch/bunch", .at = {-46, 20}, .scale = {-1, 1}, .depth = -1},
      {.name = "right bunch", .parent = "head", .sprite = "Witch/bunch", .at = {46, 20}, .depth = -1},
      {.name = "face", .parent = "head", .sprite = "Witch/head", .at = {0, 40}},
      {.name = "eyes", .parent = "face", .sprite = "Witch/eyes_open"},
      {.name = "mouth", .parent = "face", .sprite = "Witch/mouth_smile", .at = {1, -31}},
      {.name = "hat", .parent = "face", .sprite = "Witch/hat", .at = {0, 29}, .turn = 3},
      {.name = "hat tip", .parent = "hat", .sprite = "Witch/hat_tip", .at = {-1, 47}},
      {.name = "free arm", .parent = "body", .sprite = "Witch/arm", .at = {-19, 53}},
      {.name = "wand arm", .parent = "body", .sprite = "Witch/arm", .at = {19, 53}, .depth = 2},
      {.name = "wand", .parent = "wand arm", .sprite = "Witch/wand", .at = {0, -40}, .depth = 1},
      {.name = "glow", .parent = "wand", .sprite = "Particle/glow", .at = {0, 52}, .scale = {0.55, 0.55},
       .color = Rgb(0xfff0a8, 0.85)},
      {.name = "glint", .parent = "wand", .sprite = "Particle/spark", .at = {0, 52}, .depth = 3},
      {.name = "left tear", .parent = "face", .at = {-30, -14}, .depth = 3},
      {.name = "right tear", .parent = "face", .at = {32, -14}, .depth = 3},
  };
}

// How she holds herself, in degrees. An arm hangs down at 0 and rises outwards; the wand stands
// upright at 0 whatever the arm does.
struct Stance {
  float lean, head, wandArm, wand, freeArm;
  float height;  // as a factor
  float lift;    // off the ground
  float magic;   // how brightly the wand shines
};

//                          lean head  arm  wand  free height lift magic
constexpr Stance kResting  {   0,   0,  42,  -32,   24, 1,      0, 0.7};
constexpr Stance kEager    {  -1,  -2,  66,  -24,   34, 1,      0, 1};
// Its magic of 1.9 is just where the glint begins. Only kCasting and kLeaping go beyond it, with
// glints of (2.8 - 1.9) * 1.5 = 1.35 and 0.45.
constexpr Stance kAiming   {   6,   7, 118,   -8,   62, 0.96,   0, 1.9};
constexpr Stance kCasting  { -10,  -5,  84,  -78,   74, 1.05,   5, 2.8};
constexpr Stance kFired    {  -5,  -2,  80,  -56,   50, 1,      0, 1.2};
constexpr Stance kDancing  {   0,   0, 104,  -20,   80, 1,      0, 1.6};
constexpr Stance kCrouching{   0,   0,  40,  -40,   30, 0.86,   0, 1};
constexpr Stance kLeaping  {   2,   5, 128,  -22,  128, 1.08,  36, 2.2};
constexpr Stance kWaving   {   3,   8,  70,  -20,  124, 1.03,   8, 1.4};
constexpr Stance kFretting {   2,   4,  14,  -38,  -62, 0.97,   0, 0.4};
constexpr Stance kSlumped  {  -4, -11,  14, -128,    8, 0.92,   0, 0};
constexpr Stance kWailing  {   3,   7,  30, -122, -196, 0.94,   0, 0};
// clang-format on

// Her hat, hair and cape trail behind her lean.
Clip Through(Clip clip, std::initializer_list<Stance> stances, const Timing& timing = {}) {
  // Collects one quantity from every stance, so each track has as many values as there are
  // stances, and explicit times must match that number. A single stance gives a pose that is held.
  const auto row = [&](auto part) {
    std::vector<float> values;
    for (const Stance& stance : stances) values.push_back(part(stance));
    return values;
  };
  // The wand is a child of its arm, so the arm's turn is taken off again: for kAiming, -8 - 118 =
  // -126 on top of the arm's 118 leaves -8. The free arm is on her other side, hence its opposite
  // sign. At kLeaping's lift of 36 the shadow shrinks to 0.67 and the legs spread by 25 degrees
  // each.
  return clip.Turn("body", row([](auto& s) { return s.lean; }), timing)
      .Turn("head", row([](auto& s) { return s.head; }), timing)
      .Turn("wand arm", row([](auto& s) { return s.wandArm; }), timing)
      .Turn("wand", row([](auto& s) { return s.wand - s.wandArm; }), timing)
      .Turn("free arm", row([](auto& s) { return -s.freeArm; }), timing)
      .Squash("witch", row([](auto& s) { return s.height; }), timing)
      .MoveY("witch", row([](auto& s) { return s.lift; }), timing)
      .Scale("shadow", row([](auto& s) { return 1 - s.lift / 110; }), timing)
      .Turn("left leg", row([](auto& s) { return -s.lift * 0.7f; }), timing)
      .Turn("right leg", row([](auto& s) { return s.lift * 0.7f; }), timing)
      .Turn("hat tip", row([](auto& s) { return -s.lean * 0.8f + (1 - s.height) * 50; }), timing)
      .Turn("cape", row([](auto& s) { return s.lean * 0.6f; }), timing)
      .Turn("left bunch", row([](auto& s) { return -s.lift * 0.8f - s.head; }), timing)
      .Turn("right bunch", row([](auto& s) { return s.lift * 0.8f - s.head; }), timing)
      .Scale("glow", row([](auto& s) { return s.magic; }), timing)
      .Scale("glint", row([](auto& s) { return std::max(0.f, s.magic - 1.9f) * 1.5f; }), timing);
}

// `count` times there and back.
std::vector<float> Swings(int count, float from, float to) {
  // Two swings from 0 to 9 give 0, 9, 0, 9, 0. The odd length makes a track end where it began, so
  // it can repeat without a jump.
  std::vector<float> values(2 * count + 1, from);
  for (size_t i = 1; i < values.size(); i += 2) values[i] = to;
  return values;
}

// `breaths` counts for the whole clip, so it has to grow with the clip's length: 2 in 4.4 seconds,
// 10 in 12. All tracks but the hat tip's start and end at a turn of 0 or a scale of 1, which leave
// the stance as it is.
Clip Breathe(Clip clip, int breaths) {
  return clip.ScaleY("body", Swings(breaths, 1, 1.03f))
      .Turn("head", Swings(breaths, 0, 1.5f))
      .Turn("hat tip", Swings(breaths, -2, 3))
      .Turn("wand arm", Swings(breaths, 0, 4))
      .Turn("free arm", Swings(breaths, 0, -4))
      .Turn("left bunch", Swings(breaths, 0, -5))
      .Turn("right bunch", Swings(breaths, 0, 5))
      .ScaleX("cape", Swings(breaths, 1, 1.05f))
      .Scale("glow", Swings(breaths, 1, 1.25f));
}

// Takes the endings of sprite names, so each must exist as a "Witch/eyes_" or "Witch/mouth_"
// sprite.
Clip Face(Clip clip, const std::string& eyes, const std::string& mouth) {
  return clip.Show("eyes", {"Witch/eyes_" + eyes}).Show("mouth", {"Witch/mouth_" + mouth});
}

// The eyes open again after 0.12 seconds, to whatever `eyes` says, so it must name the look that
// the clip has anyway.
Clip Blink(Clip clip, const std::string& eyes, float time) {
  return clip.Show("eyes", {"Witch/eyes_shut", "Witch/eyes_" + eyes}, {time, time + 0.12f});
}

// A bead runs down her temple.
Clip Sweat(Clip clip) {
  // The fade is 0 at both ends, so the bead's return to the top is not seen when the clip repeats.
  return clip.Show("left tear", {"Witch/tear"})
      .MoveX("left tear", {-12})
      .MoveY("left tear", {24, 6})
      .Fade("left tear", {0, 1, 1, 1, 0});
}

void AddIdling(Rig& rig) {
  // Needs no Face, since the bones themselves carry the open eyes and the smile.
  Blink(Breathe(Through(rig.Add("static", 4.4), {kResting}), 2), "open", 3);
  Blink(Breathe(Through(rig.Add("start", 3.6), {kEager}), 2), "open", 2.2f)
      .MoveX("eyes", {0, 2, 2, 0}, {.at = {0.5, 0.7, 1.6, 1.8}})
      .MoveY("eyes", {0, 2, 2, 0}, {.at = {0.5, 0.7, 1.6, 1.8}});
  // Begins and ends in the stances that "start" and "static" hold, so the three join without a
  // jump.
  Through(rig.Add("start_to_static", 0.6), {kEager, kResting});

  Face(Breathe(Through(rig.Add("combo", 1), {kDancing}), 2), "open", "laugh")
      .Turn("body", {-5, 5, -5})
      .MoveY("witch", Swings(2, 0, 9));

  Clip worry = Face(Breathe(Through(rig.Add("worry", 2.4), {kFretting}), 3), "worried", "wavy");
  // The 16 small swings in 2.4 seconds are a shiver.
  Sweat(Blink(worry, "worried", 1.5f)).MoveX("body", Swings(16, -0.6f, 0.6f));

  // She breathes out, and is herself again.
  Clip relief = Through(rig.Add("worry_to_static", 1), {kFretting, kCrouching, kWaving, kResting});
  // The later sprites end on the bones' own eyes and mouth, which is how "static" shows her.
  Face(relief, "shut", "round")
      .Show("eyes", {"Witch/eyes_glad", "Witch/eyes_open"}, {0.4, 0.9})
      .Show("mouth", {"Witch/mouth_smile"}, {0.4});
}

// Every turn of play comes in two moods: confident, and anxious with few moves left.
struct Mood {
  Stance idle;
  std::string eyes, mouth;
  // Names of clips. WitchRig fills the struct by position, so a change of order here must be
  // repeated in both of its lists.
  std::string ready, cancel, fire, recover, fault, succeed, lively;
};

// Clips that follow one another share a stance: `ready` ends in kAiming, where `cancel` and `fire`
// begin, and `recover` takes over from kFired. Changing one end means changing the other.
void AddTurn(Rig& rig, const Mood& mood, bool anxious) {
  const auto add = [&](const std::string& name, float seconds) {
    const Clip clip = rig.Add(name, seconds);
    return anxious ? Sweat(clip) : clip;
  };
  const Stance& idle = mood.idle;

  // Long enough to go on breathing through a patient aim.
  Clip ready = Through(add(mood.ready, 12), {idle, kAiming}, {{0, 0.22}, Ease::OutBack});
  Face(Breathe(ready, 10), anxious ? "worried" : "aiming", mood.mouth);
  Face(Through(add(mood.cancel, 0.3), {kAiming, idle}), mood.eyes, mood.mouth);

  Clip fire =
      Through(add(mood.fire, 0.4), {kAiming, kCasting, kFired}, {{0, 0.1, 0.4}, Ease::OutQuad});
  Face(fire, mood.eyes, anxious ? "round" : "laugh");
  Face(Through(add(mood.recover, 0.3), {kFired, idle}), mood.eyes, mood.mouth);

  // kSlumped is given twice so that she stays down from 0.3 to 1.1 seconds.
  Clip fault =
      Through(add(mood.fault, 1.4), {idle, kSlumped, kSlumped, idle}, {{0, 0.3, 1.1, 1.4}});
  Face(fault, anxious ? "crying" : "sulky", "pout")
      .Turn("head", {0, 0, 6, -6, 6, -6, 0, 0})
      .MoveY("hat", {0, -7, -7, -7, 0});

  Clip succeed = Through(add(mood.succeed, 1), {idle, kWaving, kWaving, idle}, {{0, 0.2, 0.75, 1}});
  Face(succeed, "glad", anxious ? "smile" : "laugh").Turn("free arm", Swings(4, 0, 26));

  // The seven values for the hat below match these seven stances: up by 7 at each leap, down by 2
  // at the crouch after it.
  Clip lively = Through(add(mood.lively, 1.3),
                        {idle, kCrouching, kLeaping, kCrouching, kLeaping, kCrouching, idle});
  Face(lively, anxious ? "open" : "glad", "laugh").MoveY("hat", {0, 0, 7, -2, 7, -2, 0});
}

void AddEndings(Rig& rig) {
  // Both leaps coincide with the hat's two hops, and she tilts one way in the first and the other
  // way in the second.
  Face(Through(rig.Add("happy", 1.4), {kCrouching, kLeaping, kCrouching, kLeaping, kCrouching}),
       "glad", "laugh")
      .Turn("witch", {0, 7, 0, -7, 0})
      .MoveY("hat", Swings(2, 0, 7));

  // It is played once, so it sobs for as long as anyone will watch.
  constexpr int kSobs = 40;
  // Makes the clip 20 seconds long. The head swings once for two sobs, so kSobs should stay even.
  constexpr float kSob = 0.5f;
  Clip cry = Through(rig.Add("cry", kSobs * kSob), {kSlumped, kWailing}, {{0, 0.4}});
  Face(cry, "crying", "wail")
      .ScaleY("body", Swings(kSobs, 1, 1.05f))
      .Turn("head", Swings(kSobs / 2, -3, 3))
      .Turn("free arm", Swings(kSobs, 0, 8));
  // A tear's flight, again and again.
  const auto everySob = [&](float from, float to) {
    std::vector<float> values;
    for (int i = 0; i < kSobs; ++i) values.insert(values.end(), {from, to});
    return values;
  };
  Timing flights{.ease = Ease::Linear};
  // The times run 0, 0.5, 0.5, 1, 1, 1.5: each inner moment occurs twice, once for the end of a
  // flight and once for the next start, so the tear is back at the eye at once.
  for (int i = 0; i < kSobs; ++i) flights.at.insert(flights.at.end(), {i * kSob, (i + 1) * kSob});
  // Same times but a different ease: the tear moves sideways at a steady pace while its fall
  // gathers speed.
  const Timing falls{flights.at, Ease::InBack};
  for (const auto& [tear, reach] : {std::pair{"left tear", -56.f}, {"right tear", 56.f}}) {
    cry.Show(tear, {"Witch/tear"})
        .MoveX(tear, everySob(0, reach), flights)
        .MoveY(tear, everySob(0, -60), falls)
        .Fade(tear, everySob(1, 0), {flights.at, Ease::InCubic});
  }
}

Rig WitchRig() {
  Rig rig(Bones());
  AddIdling(rig);
  AddTurn(rig,
          {kEager, "open", "smile", "ready", "ready_to_start", "fire", "fire_to_start", "fault",
           "succeed", "lively1"},
          /*anxious=*/false);
  AddTurn(rig,
          {kFretting, "worried", "wavy", "ready2", "ready2_to_worry", "fire2", "fire2_to_worry",
           "fault2", "succeed2", "lively1_2"},
          /*anxious=*/true);
  AddEndings(rig);
  return rig;
}

}  // namespace

void BuildWitch(GameObject& object) {
  // The rig comes from SharedRig, keyed by the function that builds it, and is not assembled here
  // for each object.
  Skeleton& skeleton = object.Add<Skeleton>(SharedRig<WitchRig>(), Units::World);
  skeleton.sortingOrder = kWitchOrder;
  skeleton.Opening("static", /*loop=*/true);
}

}  // namespace fp

// The floating red envelope, in world units.
#include "engine/animation/skeleton.h"
#include "engine/render/particles.h"
#include "engine/scene/template.h"
#include "platform/pages/float_red_envelope.h"
#include "platform/pages/views/page_views.h"

namespace fp {
namespace {

// Over the board and its effects, under the bars.
constexpr int kOrder = 40;
// This sizes the touch area on the root alone; the picture has its own scale of 0.88 on a child,
// so either can change without the other.
constexpr float kRadius = 0.66f;

// Both tracks end where they begin, the rays after a whole turn at even speed and the ring back at
// 1, so a repeat of the clip shows no jump.
Rig HaloRig() {
  Rig rig(
      {{.name = "rays", .sprite = "Kit/rays", .scale = {0.5f, 0.5f}, .color = Rgb(0xffd94a, 0.9f)},
       {.name = "ring", .sprite = "Envelope/ring"}});
  rig.Add("shine", 9)
      .Turn("rays", {0, -360}, {.ease = Ease::Linear})
      .Squash("ring", {1, 1.04f, 0.97f, 1.04f, 0.97f, 1.04f, 0.97f, 1.04f, 1});
  return rig;
}

// The halo, the picture and the sparks share kOrder, so that number ranks them against the rest of
// the scene and not among themselves.
void BuildEnvelope(FloatRedEnvelope& envelope) {
  GameObject& root = envelope.gameObject();
  root.Add<CircleCollider>(kRadius).SetTrigger(true);
  root.AddChild("Halo").Add<Skeleton>(HaloRig(), Units::World).Opening("shine", true).sortingOrder =
      kOrder;
  root.AddChild(root.name).SetScale(0.88f).Add<SpriteRenderer>(Sprite("Envelope/winged"), kOrder);
  root.AddChild("Sparks")
      .Add<ParticleSystem>(Units::World)
      .Emit({.rate = 5,
             .life = 0.9f,
             .radius = {50, 72},
             .size = {18, 32},
             .grow = {0, 1, 0},
             .colors = {kWhite, Rgb(0xffe45c)}})
      .sortingOrder = kOrder;
}

}  // namespace

void RegisterRedEnvelopeView() { Template::Register(FloatRedEnvelope::kTemplate, BuildEnvelope); }

}  // namespace fp

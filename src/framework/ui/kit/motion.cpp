/*
 * Moves objects by changing their placement as they are drawn, and leaves their transforms alone.
 * Each movement hands Motion a function from seconds to a Pose, and Motion applies that pose about
 * the object's own origin. Steady works the same way without a clock, cancelling the turn the
 * object has in the world.
 */
#include "framework/ui/kit/motion.h"

#include <cmath>
#include <functional>

#include "engine/animation/ease.h"
#include "engine/render/renderer.h"
#include "engine/system/time.h"

namespace fp::kit {
namespace {

// The defaults change nothing, so a movement names just the values it drives.
struct Pose {
  Vec2 offset;
  float degrees = 0, scale = 1, opacity = 1;
};

class Motion : public Visual {
 public:
  explicit Motion(std::function<Pose(float seconds)> poseAt) : poseAt_(std::move(poseAt)) {}

  void Adjust(Placement& placement) override {
    const Pose pose = poseAt_(static_cast<float>(Time::UnscaledNow() - startedAt_));
    const Affine& toWorld = gameObject().ToWorld();
    const Affine local = Affine::From(pose.offset, pose.degrees, Vec2(pose.scale));
    // Read from the right: a point goes from the world into the object's space, is posed there,
    // and returns to the world before going to the screen. Without the detour it would turn and
    // scale about the world's origin.
    placement.worldToScreen = placement.worldToScreen * toWorld * local * toWorld.Inverse();
    placement.opacity *= pose.opacity;
  }

 private:
  // Restarting the clock here is what replays PopIn and FadeIn whenever the object is switched on.
  void OnEnable() override { startedAt_ = Time::UnscaledNow(); }

  std::function<Pose(float)> poseAt_;
  double startedAt_ = 0;
};

GameObject& Animate(GameObject& object, std::function<Pose(float)> poseAt) {
  return object.Add<Motion>(std::move(poseAt)).gameObject();
}

// Turns the object back about its own origin by as much as it is turned in the world.
class Steady : public Visual {
 public:
  void Adjust(Placement& placement) override {
    const Affine& toWorld = gameObject().ToWorld();
    const float turned = Degrees(std::atan2(toWorld.x.y, toWorld.x.x));
    if (turned == 0) return;
    placement.worldToScreen =
        placement.worldToScreen * toWorld * Affine::From({}, -turned) * toWorld.Inverse();
  }
};

float Wave(float cycles) { return std::sin(2 * kPi * cycles); }

}  // namespace

GameObject& Upright(GameObject& object) { return object.Add<Steady>().gameObject(); }

GameObject& Pulse(GameObject& object, float swell, float period) {
  return Animate(object, [=](float t) { return Pose{.scale = 1 + swell * Wave(t / period)}; });
}

GameObject& Bob(GameObject& object, Vec2 reach, float period) {
  return Animate(object, [=](float t) { return Pose{.offset = reach * Wave(t / period)}; });
}

GameObject& Sway(GameObject& object, float degrees, float period) {
  return Animate(object, [=](float t) { return Pose{.degrees = degrees * Wave(t / period)}; });
}

GameObject& Spin(GameObject& object, float period) {
  // Negative degrees turn it clockwise: with a period of 14, it stands at -90 after 3.5 seconds.
  return Animate(object, [=](float t) { return Pose{.degrees = -360 * t / period}; });
}

GameObject& Twinkle(GameObject& object, float phase) {
  constexpr float kPeriod = 1.7f;
  return Animate(object, [=](float t) {
    // The lower half of the wave is cut to 0, so a spark is invisible for half of each cycle. At a
    // light of 0.5 it has a scale of 0.65.
    const float light = std::max(0.f, Wave(t / kPeriod + phase));
    return Pose{.degrees = 40 * t, .scale = 0.3f + 0.7f * light, .opacity = light};
  });
}

GameObject& PopIn(GameObject& object, float delay) {
  constexpr float kSeconds = 0.32f;
  return Animate(object, [=](float t) {
    // With a delay of 0.2, progress is 0.5 at 0.36 seconds. OutBack overshoots, so the object
    // swells past full size before settling; opacity takes a curve that does not.
    const float progress = (t - delay) / kSeconds;
    return Pose{.scale = Lerp(0.3f, 1.f, Eased(Ease::OutBack, progress)),
                .opacity = Eased(Ease::OutQuart, progress)};
  });
}

GameObject& FadeIn(GameObject& object, float seconds) {
  return Animate(object,
                 [=](float t) { return Pose{.opacity = Eased(Ease::OutQuad, t / seconds)}; });
}

}  // namespace fp::kit

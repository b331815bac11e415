/*
 * Turns a fraction of time into an eased value, and reads curves between their keys. Eased finds
 * its function by arithmetic on the enum, so the order of Ease and that of `kFamilies` must change
 * together.
 */
#include "engine/animation/ease.h"

#include <algorithm>

#include "engine/math/vector.h"

namespace fp {
namespace {

float OutBounce(float t) {
  constexpr float kFall = 2.75f;
  const auto arc = [t](float middle, float floor) {
    // The parabolas meet at a height of 1: at t = 1 / 2.75 the first gives 1, and the second 0.25
    // + 0.75.
    return (kFall * t - middle) * (kFall * t - middle) + floor;
  };
  if (t < 1 / kFall) return arc(0, 0);
  if (t < 2 / kFall) return arc(1.5f, 0.75f);
  if (t < 2.5f / kFall) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// The "in" curve of each family, in the order of Ease; the other two forms are mirrored from it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are cut off here because not every family meets them: InExpo would give 2^-10 at 0.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return std::clamp(t, 0.f, 1.f);
  // OutCubic has index 7: family 7 / 3 = 2 and form 7 % 3 = 1, so at t = 0.5 it gives 1 - 0.125 =
  // 0.875.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key later than `time`. Keys that share a time are thus not taken as a pair, and
  // `span` below is above zero.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;

  const Key &from = after[-1], &to = *after;
  const float span = to.time - from.time, t = (time - from.time) / span;
  // A cubic Hermite curve, with tangents in value per unit of time. For Linear() at 0.25 the first
  // part gives 0.15625 and the tangents add 0.09375, which makes 0.25.
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
         span * t * (1 - t) * ((1 - t) * from.outTangent - t * to.inTangent);
}

}  // namespace fp

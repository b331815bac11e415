// The standard easing curves, and curves drawn through keys.
#pragma once

#include <vector>

namespace fp {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Exactly 0 up to t = 0 and exactly 1 from t = 1.
float Eased(Ease ease, float t);

// A smooth curve through keys in order of time; level before the first and after the last.
struct Curve {
  struct Key {
    float time, value, inTangent = 0, outTangent = 0;
  };

  static Curve Linear() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }
  float Evaluate(float time) const;

  std::vector<Key> keys;
};

}  // namespace fp

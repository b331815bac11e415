// A decorative cloud that drifts across a canvas, and comes back as another when it has passed.
#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/ui/image.h"

namespace fp {

class FlyingCloudScr : public Component {
 public:
  std::vector<Sprite> lstSprite;
  Ref<Image> img;
  float leftPos = -560, rightPos = 560;
  float moveSpeed = 10;  // local units a second
  bool isMoveToRight = false;

 private:
  void Start() override { Reset(); }
  void Update() override;
  void Reset();

  // Scenery draws its chance apart from the game's, which it must not disturb.
  static inline uint64_t clouds_ = 0;
  RandomStream random_{0xc10d + ++clouds_};
};

}  // namespace fp

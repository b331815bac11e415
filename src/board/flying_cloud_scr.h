// A decorative cloud that drifts across a canvas, and comes back as another when it has passed.
#pragma once

#include <vector>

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
};

}  // namespace fp

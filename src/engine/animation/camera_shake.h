// Shakes the view of the camera on its object. The object stays where it is, so a shake never
// disturbs a scroll.
#pragma once

#include "engine/scene/component.h"

namespace fp {

class CameraShake : public Component {
 public:
  // In place of a shake that is still going.
  void Shake();
  bool IsShaking() const { return shaking_; }

  int numberOfShakes = 2;     // swings there and back
  Vec3 shakeAmount{1, 1, 0};  // the share of `distance` along each axis
  Vec3 rotationAmount;        // degrees; a flat view shows only those about z
  float distance = 0.1f;      // world units
  float speed = 50;           // radians of the swing a second
  float decay = 0.2f;         // the share of its strength that each swing loses

 private:
  void OnDisable() override { Settle(); }
  Routine Swing();
  void Displace(float strength);
  void Settle();

  bool shaking_ = false;
};

}  // namespace fp

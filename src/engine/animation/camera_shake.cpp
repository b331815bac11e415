/*
 * Swings the camera's sway along a sine that weakens with each full swing. Shake stops the running
 * routine before it starts another, and Settle brings the view back to rest.
 */
#include "engine/animation/camera_shake.h"

#include "engine/render/camera.h"
#include "engine/system/time.h"

namespace fp {

void CameraShake::Shake() {
  StopAllRoutines();
  StartRoutine(Swing());
}

Routine CameraShake::Swing() {
  shaking_ = true;
  for (float phase = 0; phase < numberOfShakes * 2 * kPi; phase += speed * Time::Delta()) {
    // By default there are two swings in about 0.25 seconds, the second at 0.8 of the strength.
    Displace(std::sin(phase) * std::pow(1 - decay, std::floor(phase / (2 * kPi))));
    co_await NextFrame();
  }
  Settle();
}

void CameraShake::Displace(float strength) {
  const Ref<Camera> camera = Get<Camera>();
  if (!camera) return;
  camera->sway = Affine::From(Vec2(shakeAmount) * distance * strength, rotationAmount.z * strength);
}

void CameraShake::Settle() {
  shaking_ = false;
  Displace(0);
}

}  // namespace fp

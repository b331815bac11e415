#include "framework/core/camera_tool.h"

#include "engine/math/random.h"

namespace fp {

void CameraTool::shake(GameObject& transform, float intensity, float time) {
  // Left running, the old timer would go on for ever and hurry every later shake.
  if (!_lock) Timer::DestroyTimer(te, false);
  _lock = false;
  ts = transform;
  CameraTool::time = intensity * time;
  dctime = 0;
  nwintensity = decay / intensity / time * 0.2f;
  CameraTool::intensity = intensity;
  oldpos = transform.Position();
  te = Timer::CallBackOfIntervalTimer(decay, Step);
}

void CameraTool::Step() {
  if (!ts || _lock) return;
  if (dctime > time) {
    _lock = true;
    ts->SetPosition(oldpos);
    Timer::DestroyTimer(te, false);
    return;
  }
  ts->SetPosition(oldpos + Vec2(Random::InsideUnitSphere()) * intensity);
  intensity -= nwintensity;
  dctime += decay;
}

}  // namespace fp

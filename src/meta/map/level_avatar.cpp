#include "meta/map/level_avatar.h"

#include "engine/render/sprite.h"
#include "engine/system/time.h"

namespace fp::Common {

void LevelAvatar::Update() {
  if (!floating) return;
  // In canvas units: far up the map, world positions are too coarse for so small a step.
  constexpr float kStep = 0.002f * kPixelsPerUnit;
  const float rise = std::sin(runningTime + Time::Delta()) * kStep;
  gameObject().SetAnchoredPosition(gameObject().AnchoredPosition() + Vec2{0, rise});
  runningTime += 2 * Time::Delta();
}

}  // namespace fp::Common

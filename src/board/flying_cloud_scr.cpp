/*
 * Moves the cloud by frame time and, once it is past the far edge for its direction, gives it a
 * new sprite, direction, size and speed and starts it from the opposite edge.
 */
#include "board/flying_cloud_scr.h"

#include "engine/system/time.h"

namespace fp {

void FlyingCloudScr::Reset() {
  GameObject& cloud = img->gameObject();
  img->sprite = lstSprite[random_.Range(0, static_cast<int>(lstSprite.size()))];
  img->SetNativeSize();
  isMoveToRight = random_.Range(1, 1000) % 2 == 0;
  // These have a front, which must lead.
  const bool faces = img->sprite.Name().starts_with("cloud_mic_");
  cloud.SetYaw(faces && !isMoveToRight ? 180 : 0);
  // Range leaves out its upper bound, so clouds without a front get a scale from 0.4 to 0.9, and
  // the speed below lies between 16 and 36.
  cloud.SetScale(faces ? 1 : random_.Range(4, 10) / 10.f);
  moveSpeed = 4.f * random_.Range(4, 10);
  cloud.SetLocalPosition({isMoveToRight ? leftPos : rightPos, cloud.LocalPosition().y});
}

void FlyingCloudScr::Update() {
  GameObject& cloud = img->gameObject();
  Vec2 place = cloud.LocalPosition();
  place.x += (isMoveToRight ? moveSpeed : -moveSpeed) * Time::Delta();
  if (isMoveToRight ? place.x > rightPos : place.x < leftPos) return Reset();
  cloud.SetLocalPosition(place);
}

}  // namespace fp

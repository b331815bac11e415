/*
 * Turns vectors, colours and string lists into text, rotates directions in the XZ plane, and
 * applies scales, active flags, cross-fades and particle commands to scene objects. The rotating
 * methods all go through Vector3RotateInXZ, so a change to its sense of turning changes theirs,
 * and GetRotationAngle has to stay in step with it. Nothing is remembered here between calls.
 */
#include "framework/core/expand_method.h"

#include "engine/animation/skeleton.h"
#include "engine/render/particles.h"
#include "framework/core/strings.h"

namespace fp {
namespace {

void ForAllParticles(GameObject& object, void (ParticleSystem::*action)()) {
  for (ParticleSystem& particles : object.GetAllInChildren<ParticleSystem>()) (particles.*action)();
}

}  // namespace

std::string ExpandMethod::ToSaveString(Vec2 value) { return JoinNumbers({value.x, value.y}, "|"); }

std::string ExpandMethod::ToSaveString(Vec3 value) {
  return JoinNumbers({value.x, value.y, value.z}, "|");
}

std::string ExpandMethod::ToSaveString(Color value) {
  return JoinNumbers({value.r, value.g, value.b, value.a}, "|");
}

// The items go to Join as they are, so one that holds a "|" itself blurs the borders: {"a|b", "c"}
// and {"a", "b|c"} give the same text.
std::string ExpandMethod::ToSaveString(const std::vector<std::string>& items) {
  return Join(items, "|");
}

// Only x and y are used. With `recursion`, every object below is given the same values as the top
// one.
void ExpandMethod::SetScale(GameObject& object, Vec3 scale, bool recursion) {
  object.SetScale({scale.x, scale.y});
  if (!recursion) return;
  for (GameObject& child : object.Children()) SetScale(child, scale, true);
}

void ExpandMethod::SetActiveOptimize(GameObject& object, bool isActive) {
  if (object.IsActiveSelf() != isActive) object.SetActive(isActive);
}

// Treats XZ as a flat plane with z in the place of y, and passes the height through. By 90
// degrees, (1, 5, 0) becomes (0, 5, 1).
Vec3 ExpandMethod::Vector3RotateInXZ(Vec3 direction, float angle) {
  const Vec2 turned = Affine::From({}, angle) * Vec2{direction.x, direction.z};
  return {turned.x, direction.y, turned.y};
}

Vec3 ExpandMethod::Vector3RotateInXZ2(Vec3 direction, float angle) {
  return Vector3RotateInXZ(direction, -angle);
}

// Turns the offset from the center and adds it back: (3, 0, 0) about (2, 0, 0) by 90 degrees has
// the offset (1, 0, 0), which turns into (0, 0, 1) and gives (2, 0, 1).
Vec3 ExpandMethod::PostionRotateInXZ(Vec3 position, Vec3 center, float angle) {
  return center + Vector3RotateInXZ(position - center, angle);
}

float ExpandMethod::GetRotationAngle(Vec3 direction, Vec3 aimDirection) {
  const auto heading = [](Vec3 v) { return Degrees(std::atan2(v.z, v.x)); };
  // Headings lie between -180 and 180, so their difference can be negative, and fmod would keep
  // that sign. Adding 360 first prevents it: from heading 90 to heading 0 the sum is 270.
  return std::fmod(heading(aimDirection) - heading(direction) + 360, 360.f);
}

void ExpandMethod::CustomCrossFade(Skeleton& skeleton, const std::string& clip, float seconds,
                                   int layer) {
  // Set before Play, which starts the clip with it, and left on the skeleton afterwards.
  skeleton.crossFade = seconds;
  skeleton.Play(clip, /*loop=*/false, layer);
}

float ExpandMethod::GetCrossFadeProgress(const Skeleton& skeleton, int layer) {
  return skeleton.CrossFadeProgress(layer);
}

void ExpandMethod::RecursionPlay(GameObject& object) {
  ForAllParticles(object, &ParticleSystem::Play);
}

void ExpandMethod::RecursionStop(GameObject& object) {
  ForAllParticles(object, &ParticleSystem::Stop);
}

void ExpandMethod::RecursionPause(GameObject& object) {
  ForAllParticles(object, &ParticleSystem::Pause);
}

}  // namespace fp

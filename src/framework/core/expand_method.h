// Small additions to vectors, scene objects, skeletons and particles.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/game_object.h"

namespace fp {

class Skeleton;

struct ExpandMethod {
  // The components or items, joined by "|".
  static std::string ToSaveString(Vec2 value);
  static std::string ToSaveString(Vec3 value);
  static std::string ToSaveString(Color value);
  static std::string ToSaveString(const std::vector<std::string>& items);

  static void SetScale(GameObject& object, Vec3 scale, bool recursion);
  static void SetActiveOptimize(GameObject& object, bool isActive);

  // About the vertical axis, in degrees: from x towards z, and the other way.
  static Vec3 Vector3RotateInXZ(Vec3 direction, float angle);
  static Vec3 Vector3RotateInXZ2(Vec3 direction, float angle);
  static Vec3 PostionRotateInXZ(Vec3 position, Vec3 center, float angle);
  // From 0 up to 360: what Vector3RotateInXZ needs to turn the one direction into the other.
  static float GetRotationAngle(Vec3 direction, Vec3 aimDirection);

  static void CustomCrossFade(Skeleton& skeleton, const std::string& clip, float seconds,
                              int layer = 0);
  // 1 when no cross-fade is running.
  static float GetCrossFadeProgress(const Skeleton& skeleton, int layer = 0);

  // Every particle system on the object and below it.
  static void RecursionPlay(GameObject& object);
  static void RecursionStop(GameObject& object);
  static void RecursionPause(GameObject& object);
};

}  // namespace fp

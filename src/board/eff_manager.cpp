/*
 * Places effects in one of two ways: PlayPooled borrows an object and books its return at once,
 * while Create makes a new one that has to be destroyed. Apart from PlayEff3, the methods here
 * that use Create also set the time of that destruction. Effects on the board hang under FXParent,
 * so places are given in its local space.
 */
#include "board/eff_manager.h"

#include "board/bubble_obj.h"
#include "board/game_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/alarm.h"
#include "framework/core/game_object_manager.h"

namespace fp {
namespace {

constexpr float kSeconds = 2, kSkeletonSeconds = 4, kPooledDelay = 0.1f;

GameManager& Board() { return GameManager::Instance; }

// Takes the spot where the bubble is now, converted from world space, and not the centre of its
// cell, so it also suits a bubble in motion.
Vec2 PlaceOf(const BubbleObj& bubble) {
  return Board().FXParent->ToWorld().Inverse() * bubble.gameObject().Position();
}

Vec2 Centered(Vec2 place, bool isCenter) { return {isCenter ? 0 : place.x, place.y}; }

GameObject& Create(const std::string& path, GameObject& parent, Vec2 localPosition) {
  GameObject& effect = GameObjectManager::CreateGameObject(path, parent);
  return effect.SetLocalPosition(localPosition);
}

}  // namespace

GameObject& EffManager::PlayPooled(const std::string& path, GameObject& parent, Vec2 localPosition,
                                   float seconds) {
  // The return to the pool is already booked here, so callers must not destroy the effect
  // themselves or hold on to it for longer than `seconds`.
  PoolObject& effect = GameObjectManager::GetPoolObject(path, parent);
  GameObjectManager::DestroyPoolObject(effect, seconds);
  return effect.gameObject().SetLocalPosition(localPosition);
}

Ref<GameObject> EffManager::PlayRemoveEff(Point point, const std::string& path) {
  // The row alone decides, whatever the column.
  if (point.X == kNoPoint.X) return {};
  return PlayPooled(path, Board().FXParent, Board().GetPos(point), kSeconds);
}

GameObject& EffManager::PlayRemoveEff(BubbleObj& bubble, const std::string& path) {
  return PlayPooled(path, Board().FXParent, PlaceOf(bubble), kSeconds);
}

void EffManager::PlayRemoveEffBySkeleton(Point point, const std::string& path,
                                         const std::string& animName) {
  GameObject& effect = PlayPooled(path, Board().FXParent, Board().GetPos(point), kSkeletonSeconds);
  if (!animName.empty()) effect.GetInChildren<Skeleton>()->Play(animName);
}

void EffManager::PlayEff(BubbleObj& bubble, const std::string& path) {
  Destroy(Create(path, bubble.FXParent, {}), kSeconds);
}

void EffManager::PlayEffByUI(GameObject& obj, const std::string& path) {
  Destroy(Create(path, obj, {}), kSeconds);
}

GameObject& EffManager::PlayEff4(BubbleObj& bubble, const std::string& path, float removetime,
                                 bool isCenter) {
  GameObject& effect = Create(path, Board().FXParent, Centered(PlaceOf(bubble), isCenter));
  Destroy(effect, removetime);
  return effect;
}

void EffManager::PlayEff2(Point point, const std::string& path, int type, float removetime,
                          bool isCenter) {
  // Worked out before the delay and captured by value, as is the path, because the caller's
  // arguments may be gone when the alarm rings.
  const Vec2 cell = Centered(Board().GetPos(point), isCenter);
  // removetime counts for this type alone; the pooled ones use kSeconds.
  if (type == kInstanceAtCell) return Destroy(Create(path, Board().FXParent, cell), removetime);

  // From the pool, and not made anew each time, or the pool would grow with every skill used.
  Alarm::After(Board(), kPooledDelay, [path, cell, atCell = type == kPooledAtCell] {
    GameObject& effect = atCell ? PlayPooled(path, Board().FXParent, cell, kSeconds)
                                : PlayPooled(path, Board().FXSkill4, {}, kSeconds);
    // An object from the pool may have played before, so its animation is sent back to the start.
    // Effects without a skeleton are left as they are.
    if (const auto skeleton = effect.Get<Skeleton>()) skeleton->Restart();
  });
}

GameObject& EffManager::PlayEff3(Point point, const std::string& path) {
  return Create(path, Board().FXParent, Board().GetPos(point));
}

}  // namespace fp

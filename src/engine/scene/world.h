// The bookkeeping behind the life cycle: who is waiting to wake, to start, to update or to be
// deleted. Only the engine itself calls it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace fp {

class World {
 public:
  // Holds back the life-cycle callbacks until `build`, and any build around it, has finished.
  static void Build(const std::function<void()>& build);
  // True when a build is running, which will reconcile the component at its end.
  static bool PutOffWhileBuilding(Component& component);

  static void Schedule(Component& component);
  static void StartNewComponents();
  static void Update();
  static void LateUpdate();

  static void Doom(GameObject& object);
  static void Doom(Component& component);
  static void DeleteDoomed();

  // False when no scene was asked for.
  static bool LoadRequestedScene();
  static void Shutdown();

 private:
  static void ForEachStarted(bool Component::*wants, void (Component::*callback)());
  static void Finish(Component& component);
  static void Delete(GameObject& object);
};

}  // namespace fp

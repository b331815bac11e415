/*
 * Works out from the flags of a component and its object which life-cycle callbacks are owed, and
 * runs them.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/system/log.h"

namespace fp {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before it is attached there is no object to ask; Attach reconciles later.
  if (gameObject_) Reconcile();
}

RoutineId Component::StartRoutine(Routine routine) {
  return Scheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) { Scheduler::Stop(routine); }

void Component::Reconcile() {
  if (World::PutOffWhileBuilding(*this)) return;

  if (!awake_ && gameObject_->IsActive() && !IsDoomed()) {
    awake_ = true;
    Guarded([this] { Awake(); });
  }
  // Read after Awake, which may itself have switched the component or its object off.
  const bool shouldRun = awake_ && enabled_ && gameObject_->IsActive() && !destroyed_;
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  if (shouldRun) World::Schedule(*this);
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Destroy(Component& component) { World::Doom(component); }

}  // namespace fp

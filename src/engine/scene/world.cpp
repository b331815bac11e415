/*
 * Moves components through waking, starting, updating and deletion, with a list for each kind of
 * waiting. The lists hold Refs, so an entry may outlive its object and is then skipped. Callbacks
 * may add to a list while it is walked, so the walks go by index or take the list away first. Doom
 * only marks and queues; DeleteDoomed does the deleting.
 */
#include "engine/scene/world.h"

#include "engine/system/log.h"

namespace fp {
namespace {

int buildDepth = 0;
std::vector<Ref<Component>> putOff, unstarted, scheduled, doomedComponents;
std::vector<Ref<GameObject>> doomedObjects;

}  // namespace

void World::Build(const std::function<void()>& build) {
  ++buildDepth;
  std::exception_ptr failure;
  try {
    build();
  } catch (...) {
    // Held until the depth is back and the waiting components are reconciled, so that a failed
    // build does not leave later components put off for good.
    failure = std::current_exception();
  }
  if (--buildDepth == 0) {
    for (const auto& component : std::exchange(putOff, {})) {
      if (component) component->Reconcile();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

bool World::PutOffWhileBuilding(Component& component) {
  if (buildDepth > 0) putOff.emplace_back(component);
  return buildDepth > 0;
}

void World::Schedule(Component& component) {
  if (!component.started_) unstarted.emplace_back(component);
  if (!component.scheduled_ && (component.wantsUpdate_ || component.wantsLateUpdate_)) {
    component.scheduled_ = true;
    scheduled.emplace_back(component);
  }
}

void World::StartNewComponents() {
  // The size is read afresh each round, so components scheduled by a Start are started in the same
  // pass.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    if (!component || !component->running_ || component->started_ || component->doomed_) continue;
    // Set first, so that a second entry for the same component is skipped.
    component->started_ = true;
    Guarded([&] { component->Start(); });
  }
  unstarted.clear();
}

void World::ForEachStarted(bool Component::*wants, void (Component::*callback)()) {
  // Components scheduled during the pass wait for the next one.
  for (size_t i = 0, count = scheduled.size(); i < count; ++i) {
    Component* c = scheduled[i].Get();
    if (c && c->*wants && c->running_ && c->started_ && !c->doomed_) {
      Guarded([&] { (c->*callback)(); });
    }
  }
}

void World::Update() { ForEachStarted(&Component::wantsUpdate_, &Component::Update); }

void World::LateUpdate() {
  ForEachStarted(&Component::wantsLateUpdate_, &Component::LateUpdate);
  std::erase_if(scheduled, [](const Ref<Component>& c) {
    // Dropping the flag together with the entry lets Schedule add the component again later.
    if (c) c->scheduled_ = c->running_ && (c->wantsUpdate_ || c->wantsLateUpdate_);
    return !c || !c->scheduled_;
  });
}

void World::Doom(GameObject& object) {
  if (std::exchange(object.destroyRequested_, true)) return;
  object.UpdateDoom();
  doomedObjects.emplace_back(object);
}

void World::Doom(Component& component) {
  component.doomed_ = true;
  doomedComponents.emplace_back(component);
}

void World::DeleteDoomed() {
  // An OnDestroy may doom more, so this goes on until both lists stay empty.
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    for (const auto& component : std::exchange(doomedComponents, {})) {
      if (!component) continue;
      Finish(component);
      component->gameObject().Detach(component);
    }
    for (const auto& object : std::exchange(doomedObjects, {})) {
      if (object) Delete(object);
    }
  }
}

void World::Finish(Component& component) {
  if (std::exchange(component.destroyed_, true)) return;
  component.Reconcile();
  // A component that never woke gets no OnDestroy.
  if (component.awake_) Guarded([&] { component.OnDestroy(); });
}

void World::Delete(GameObject& object) {
  object.SetActive(false);
  for (const auto& component : object.Subtree()) {
    // An earlier callback may have saved it by moving it elsewhere.
    if (component->doomed_) Finish(component);
  }
  // The height index holds bare pointers to the children, so it is voided before one of them goes.
  object.parent_->ForgetChildHeights();
  object.parent_->children_.erase(object.placeInParent_);
}

void World::Shutdown() {
  for (const auto& component : GameObject::Root().Subtree()) {
    if (component->awake_) Guarded([&] { component->OnApplicationQuit(); });
  }
  // Quitting is announced before the first deletion. The loop repeats for objects that an
  // OnDestroy adds to the root.
  while (GameObject::Root().ChildCount() > 0) {
    for (const auto& object : GameObject::Root().Children()) Doom(*object);
    DeleteDoomed();
  }
}

}  // namespace fp

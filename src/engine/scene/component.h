// The base of everything that gives a scene object behaviour or looks.
#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace fp {

class Visual;

class Component : public Object {
 public:
  // Not yet available in a constructor.
  GameObject& gameObject() const { return *gameObject_; }

  // Another component of the same object.
  template <class T>
  Ref<T> Get() const {
    return gameObject_->Get<T>();
  }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the scene.
  bool IsRunning() const { return running_; }

  // Starts nothing on an object that is switched off.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId routine);
  void StopAllRoutines() { ++routineEpoch_; }

 protected:
  // Once, as soon as the object is active and its template has set its fields.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first Update.
  virtual void Start() {}
  // A component that does not override these costs nothing per frame. Never call the base.
  virtual void Update() { wantsUpdate_ = false; }
  virtual void LateUpdate() { wantsLateUpdate_ = false; }
  virtual void OnDisable() {}
  // Only after an Awake.
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

  // A text message sent to the object by name; true when the component knows the message.
  virtual bool OnMessage(const std::string& /*message*/, const std::string& /*text*/) {
    return false;
  }
  // The object's place in the world has changed since it was last read. Only sent after
  // GameObject::WatchMoves, and must do no more than take a note.
  virtual void OnMoved() {}

  // The component as something that shows, for its object's list of visuals (render/renderer.h).
  virtual Visual* AsVisual() { return nullptr; }

 private:
  friend class GameObject;
  friend class Scheduler;
  friend class World;

  // Brings the life-cycle callbacks up to date with the object's activity.
  void Reconcile();

  GameObject* gameObject_ = nullptr;
  uint32_t routineEpoch_ = 0;
  bool enabled_ = true, awake_ = false, started_ = false, running_ = false;
  bool wantsUpdate_ = true, wantsLateUpdate_ = true, scheduled_ = false, destroyed_ = false;
};

// Takes effect at the end of the frame, but the component's work stops at once.
void Destroy(Component& component);

}  // namespace fp

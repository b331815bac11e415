// The base of every component whose object is recycled through GameObjectManager.
#pragma once

#include "engine/scene/component.h"

namespace fp {

class PoolObject : public Component {
 public:
  virtual void OnCreate() {}         // Once, when it is made for a pool.
  virtual void OnFetch() {}          // Each time it is handed out.
  virtual void OnRecycle() {}        // Each time it goes back.
  virtual void OnObjectDestroy() {}  // Before a clean-up destroys it.

  // It lies in its pool.
  bool IsIdle() const { return idle_; }

  // Whether the pool switches the object off and on; otherwise it is parked far away.
  bool SetActive = true;

 private:
  friend class GameObjectManager;
  bool idle_ = false;
};

}  // namespace fp

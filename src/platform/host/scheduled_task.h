// The platform's delayed tasks. Unlike the framework's Timer, a task is lost when its component's
// object is switched off.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace fp::TambrelCombo {

class Timer {
 public:
  using Task = std::function<void()>;

  static void Schedule(Component& owner, float delay, Task task) {
    behaviour = owner;
    owner.StartRoutine(RunAfter(delay, std::move(task)));
  }

  // The component that runs the task scheduled last.
  static inline Ref<Component> behaviour;

 private:
  static Routine RunAfter(float delay, Task task) {
    co_await Seconds(delay);
    task();
  }
};

}  // namespace fp::TambrelCombo

// Keeps the started routines and resumes each when its wait is over. Only the engine calls it.
#pragma once

#include "engine/scene/component.h"

namespace fp {

class Scheduler {
 public:
  struct Task;

  static RoutineId Start(Component& owner, Routine routine);
  static void Stop(RoutineId id);

  static void ResumeDue();
  static void ResumeAtEndOfFrame();
  static void Clear();

 private:
  static bool IsLive(const Task& task);
  static void Resume(Task& task);
  static void ResumeWhere(bool (*isDue)(const Task&));
};

}  // namespace fp

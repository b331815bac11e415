// A day's tab in the withdraw window.
#pragma once

#include "engine/scene/component.h"

namespace fp {

class Text;

class DayElement : public Component {
 public:
  void Init(int today);
  // Shows the day's tasks, unless it is still to come.
  void FreshTasks();
  bool IsLocked() const { return SelfTag > currentday; }

  Ref<fp::Text> Text;
  Ref<GameObject> Point;  // the red dot
  int currentday = 0;
  int SelfTag = 0;  // its own day

 private:
  void Select();
};

}  // namespace fp

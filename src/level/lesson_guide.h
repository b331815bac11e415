// The running level's tutorial, as the level scene and its controls see it: what they tell it as
// the level goes. What the player may do is asked of the board's Tutorial.
#pragma once

#include "engine/scene/ref.h"

namespace fp {

class LessonGuide {
 public:
  virtual void InitGuid() = 0;
  virtual void ShootBubble() = 0;
  virtual void UseProp() = 0;
  // The pointer was released over the board while shooting is closed.
  virtual bool TouchEnd() = 0;
  virtual void HideGuiObj() = 0;
  // The level is over: takes away whatever is still pointing at something.
  virtual void ClearAway() = 0;

  // The implementation puts itself here when it wakes.
  static inline Ref<LessonGuide> current;

 protected:
  ~LessonGuide() = default;
};

}  // namespace fp

// The clock of the withdraw activity. It counts the week down in the text of its object, and takes
// the activity's entry off the top bar when the week is over or the cash was withdrawn.
#pragma once

#include "engine/scene/component.h"

namespace fp {

class Text;

namespace TAMBREL {

class Timing : public Component {
 public:
  static constexpr int allTime = 604800;  // seconds

  static inline Ref<Timing> Instance;

  // From 0 to 6: the day whose tab was chosen, or else today.
  int GetCurrentDayIndex() const;

  bool IsStopTiming = false;

 private:
  void Awake() override;
  void Update() override;
  int64_t SecondsLeft() const;

  Ref<Text> TimingTxt;
  int64_t firstRecordTime = 0;
};

}  // namespace TAMBREL
}  // namespace fp

// What the cash pages need from the level and the map. A component takes part by deriving from one
// of these as well; the pages find it in the scene, so nothing has to be connected.
#pragma once

#include "engine/scene/game_object.h"

namespace fp {

// WinPanelUI, whose hint about withdrawing the reward popup slides in.
class WithdrawHintOwner {
 public:
  virtual Ref<GameObject> WithdrawHint() const = 0;

 protected:
  ~WithdrawHintOwner() = default;
};

// TopUIWindow, which holds the entry of the withdraw activity and its countdown.
class WithdrawEntryOwner {
 public:
  virtual void HideWithdrawEntry() = 0;

 protected:
  ~WithdrawEntryOwner() = default;
};

// LevelScene, which shows the player where a withdraw task is done.
class LevelGuide {
 public:
  // Points the finger at the next level or, for `isBox`, at the next one with a mystery box.
  virtual void GuideFinger(bool isBox) = 0;

 protected:
  ~LevelGuide() = default;
};

}  // namespace fp

// What the platform needs from the board, the level and the map.
//
// A window takes part by deriving from one of these interfaces as well: the platform finds it by
// its name, so nothing has to be connected. Only LevelFacts is connected, at start-up.
#pragma once

#include "engine/scene/ref.h"
#include "framework/core/hook.h"

namespace fp {

class Text;

// The level being played, as far as the level reports tell of it.
class LevelFacts {
 public:
  virtual ~LevelFacts() = default;

  virtual int PlayedLevel() { return 0; }
  // The level's shots, with those that were bought.
  virtual int ShotCount() { return 0; }
  virtual int MovesLeft() { return 0; }

  static inline Hook<LevelFacts> hook;
};

// TopUIWindow: the top bar, which shows the cash balance.
class CashDisplay {
 public:
  // The top bar's cash text, shown or hidden; none when there is no top bar.
  static Ref<Text> Find();
  // Puts the display amount of `cash` there, when there is one.
  static void Show(int cash);

  virtual Ref<Text> CashLabel() const = 0;

 protected:
  ~CashDisplay() = default;
};

// Whatever a watched video of AndroidManager's zones rewards: BuyBubbleMoveNumWindow,
// LotterUIWindow, AdChestWindow and AdGoldUIWindow. A closed or closing window is never called.
class VideoRewardTarget {
 public:
  virtual void OnVideoWatched() = 0;

 protected:
  ~VideoRewardTarget() = default;
};

// WinPanelUI, which is no window: it is called while its object is active.
class WinVideoTarget {
 public:
  virtual void WatchVideoCallBack() = 0;

 protected:
  ~WinVideoTarget() = default;
};

// jinzuUIWindow: the piggy bank, which pays out when it has been bought.
class PiggyBankTarget {
 public:
  virtual void PayBack() = 0;

 protected:
  ~PiggyBankTarget() = default;
};

}  // namespace fp

// What a change of scene needs from the rest of the game.
#pragma once

#include "framework/core/hook.h"

namespace fp {

// Both do nothing while no level is being played.
class BoardExit {
 public:
  virtual ~BoardExit() = default;

  // The screen starts to fade: play stops.
  virtual void StopPlay() {}
  // The screen is covered: bubbles and cells go back to their pools.
  virtual void ExitGame() {}

  static inline Hook<BoardExit> hook;
};

class HostNotice {
 public:
  virtual ~HostNotice() = default;

  // A change was asked for, even if it is dropped: the host hears of the selected level.
  virtual void OnSceneChange() {}

  static inline Hook<HostNotice> hook;
};

}  // namespace fp

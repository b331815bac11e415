// What lies behind a Tween handle.
#pragma once

#include "engine/animation/tween.h"

namespace fp {

struct Tween::State {
  // Shows an eased progress, 0 at the start and 1 at the end.
  using Apply = std::function<void(float)>;

  struct Step {
    double start;
    std::shared_ptr<State> tween;
  };

  // `begin` reads the start value when the delay ends.
  static Tween Start(const Object& target, float seconds, std::function<Apply()> begin);

  bool IsLive() const;
  double TotalLength() const { return delay + length * std::max(loops, 1); }
  // Shows the tween as it is `time` after its creation, and completes it when that is its end.
  void Seek(double time);
  void SeekWithinCycle(double time);
  void Rewind();

  std::vector<Life> lives;  // the first is the target's
  double delay = 0, length = 0, elapsed = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  Loop loop = Loop::Restart;
  long cycle = 0;
  bool unscaled = false, finished = false, killed = false;
  bool inSequence = false;  // which then seeks it

  std::function<Apply()> begin;
  Apply apply;
  std::vector<Step> steps;
  std::function<void()> onUpdate, onComplete;
};

}  // namespace fp

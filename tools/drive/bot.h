// Plays the running level through the pointer, as a decent player would. It follows any lesson,
// swaps and uses full buckets, and buys nothing.
#pragma once

#include <optional>

#include "drive/judge.h"
#include "drive/reach.h"
#include "engine/math/random.h"

namespace fp::drive {

class Bot {
 public:
  enum class Result { Won, OutOfMoves, Stuck };

  // Its whims come from `seed`, not from the game's random numbers.
  explicit Bot(Controls& controls, uint64_t seed = 1) : controls_(controls), whims_(seed) {}

  // Up to the win panel, or the offer of more moves.
  Result Play();
  int Shots() const { return shots_; }

 private:
  struct Choice {
    Landing landing;
    float worth = -1e9f;
  };

  static std::optional<Result> Outcome();
  void DismissPopup();
  void FollowLesson();
  void TakeTurn();
  Choice Best(const Judge& judge, const Judge::Shot& shot, const std::vector<Landing>& landings);
  void Tap(const GameObject& object);
  void Swap();
  void Shoot(float degrees);

  Controls& controls_;
  RandomStream whims_;
  int shots_ = 0;
  int swapsThisTurn_ = 0;
};

}  // namespace fp::drive

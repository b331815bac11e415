// What the board tells the level around it, and what it needs to know of that level.
#pragma once

#include "engine/scene/game_object.h"

namespace fp {

class BubbleObj;

// The kinds of floating text. Those from 2 to 10 are praise and carry no points.
namespace score_type {

inline constexpr int kPop = 1, kFifthCombo = 2, kThreeElves = 3, kSixElves = 4, kThreeSkills = 5,
                     kFourSkills = 6, kBigFall = 9, kHugeFall = 10, kBonus = 11;

}  // namespace score_type

class BoardListener {
 public:
  // The text floats up from the bubble's cell for a pop, else from `trs` or the view's middle.
  virtual void AddScore(int score, Ref<BubbleObj> bubble, int type, Ref<GameObject> trs) = 0;
  // Hears of every bubble that has popped.
  virtual void RemoveTarget(BubbleObj& obj) = 0;
  // A bubble that gives or takes three moves has popped.
  virtual void Operation(BubbleObj& obj, bool isAddMove) = 0;
  // A bubble that wore a wisp has popped.
  virtual void RemoveGuandian(BubbleObj& bubble) = 0;
  // A scroll of the camera has ended.
  virtual void MoveEnd() = 0;

  virtual void ShowCombo(int combo) = 0;
  virtual void ShowComboGlow(bool shown) = 0;
  virtual void GirlAni_fault(bool matched) = 0;
  virtual void GirlAni_lively1() = 0;
  virtual void CameraShake() = 0;

  virtual bool GetGameWin() = 0;
  virtual bool HasPlayBegun() const = 0;
  virtual bool IsShotFlying() const = 0;
  virtual int MovesLeft() const = 0;
  // Changes of the moves on their way to the counter, and freed elves on theirs to the target.
  virtual int MoveChangesInFlight() const = 0;
  virtual int ElvesInFlight() const = 0;

  void Praise(int type) { AddScore(0, {}, type, {}); }

 protected:
  ~BoardListener() = default;
};

}  // namespace fp

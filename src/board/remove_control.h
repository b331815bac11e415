// Resolves a turn: the match, the cascade of pops, the fall of what has lost its hold, the scroll,
// and the step that special bubbles take at the end.
//
// Effects ask for fall checks as they go, so a turn may hold several. It ends once: when the scroll
// after the last check is over and the board has stopped changing.
#pragma once

#include <vector>

#include "board/bubble_obj.h"
#include "framework/core/singleton.h"

namespace fp {

class RemoveControl : public Singleton<RemoveControl> {
 public:
  static constexpr int kSmallestMatch = 3;
  static constexpr int kLongCombo = 5;
  static constexpr int kNow = -1;

  // Forgets the last level.
  void InitData();
  // For a shot that has just landed.
  void CheckRemove(BubbleObj& shot);
  // Closes input, and after so many cascade steps drops what has lost its hold. A check for kNow
  // is no turn of its own.
  void CheckFall(int iCount);
  // The camera has come to rest.
  void MoveEnd();
  bool GetCheckRemove() const { return isCheckRemove; }
  void NoteEmptiedCell() { cellEmptied_ = true; }
  // Kept in step with the turn.
  void SetCheckRemove(bool resolving);

  bool isCheckRemove = false;  // a turn is resolving
  bool isPlayMove = false;     // its fall check has run and set the camera going
  bool isCombo = false;        // the shot counts for the combo even if it matched nothing
  std::vector<RememberedBubble> skillObj;  // shots of the three-shot skill that wait for the third

 private:
  std::vector<Point> findSameBubble(const BubbleObj& shot);
  void ResolveSkills(BubbleObj& shot);
  // Returns how many of the group are elves.
  int ResolveMatch(BubbleObj& shot, const std::vector<Point>& group);
  void ResolveMiss(BubbleObj& shot);
  void RunFallCheck();
  void FallBubble();
  std::vector<Point> checkFallBubble();

  bool cellEmptied_ = false;  // since the last search for unsupported bubbles
};

}  // namespace fp

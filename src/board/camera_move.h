// Scrolls the camera so that the lowest bubbles stay at the height of play.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "framework/core/singleton.h"

namespace fp {

class BubbleObj;

class CameraMove : public Singleton<CameraMove> {
 public:
  // Effects that work on what the player sees reach this far up from the lowest row.
  static constexpr int kRowsInView = 11;

  void InitData();
  // Takes the place of a scroll that is still running.
  void UpMove();
  // Finishes the running scroll at twice the speed.
  void QuickMove();
  bool GetMapMoving() const { return mapMoving; }

  // The lowest row with an idle bubble; 0 when there is none.
  int GetMaxRow() const;
  // The idle bubbles of the lowest kRowsInView rows, in the order of the board's list.
  std::vector<Ref<BubbleObj>> BubblesInView() const;

  bool mapMoving = false;
  float height = kUnknownHeight;  // of the lowest row that shows without scrolling
  float speed = kIntroSpeed;      // world units a second
  float moveY = 0;                // where the camera is going
  bool isQuick = false;

 private:
  static constexpr float kUnknownHeight = -10000, kIntroSpeed = 5, kPlaySpeed = 1.2f;

  void Scroll(float unitsPerSecond);
  void MoveEnd();
  // Kept in step with the turn.
  void SetMapMoving(bool moving);

  Tween scroll_;
};

}  // namespace fp

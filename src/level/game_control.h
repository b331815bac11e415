// Turns a touch into a shot: draws the aim while the finger is down, launches the bubble when it
// lifts, and hands the landed bubble to the board.
#pragma once

#include <deque>

#include "level/aim_path.h"
#include "level/line_manager.h"

namespace fp {

class GameControl : public Component, public AimPath {
 public:
  // For CancelFireBubble.
  static constexpr int kDraggedTooLow = 1, kGivenUp = 2;

  static inline Ref<GameControl> Instance;

  // Once a frame, while the level takes input.
  void OnUpdate();
  void CancelFireBubble(int type);
  // Launches slot 1 along the path; false when that path is no good.
  bool ShootBubble();
  void ShootEnd();

  void Line(const std::vector<Vec2>& movePos);
  void HideLine();

  // The ripple around a landing.
  void HitAnim(Point point);
  void PlayHitAnim(Vec2 postion, Ref<BubbleObj> obj2, float elasticity, float time1, float time2);

  void PlayReadyAnim();
  void FireBubbleAnim();

  // Set by the scene.
  Ref<GameObject> TipPoint;                    // on the landing cell
  Ref<GameObject> HitPoint, HitPoint2;         // on the bubble that is hit, and on the very spot
  Ref<GameObject> fx_qiufashe_lizi;            // at the launcher, pointing along the aim
  Ref<LineManager> line1_1, line1_2, line1_3;  // up to each wall point
  Ref<LineManager> line2;                      // the last piece
  Ref<GameObject> line1_fx_1, line1_fx_2, line1_fx_3;  // on the wall points

  Ref<BubbleObj> mMoveBubble;  // in flight
  Ref<BubbleObj> bubbleObj;    // what the last shot became
  bool isShooting = false;
  int timeIndex = 0;
  bool isReadyShoot = false;  // the witch is in her aiming pose
  bool cancel = false;        // the aim was dragged too low

 private:
  void Awake() override;
  void Aim(Vec2 screenPoint);
  void Release();
  bool HasRoomToLand() const;
  void Launch();
  void FlyOn(float distance);
  void Land();
  // Kept in step with the turn.
  void SetShooting(bool flying);
  void DrawPieces(const std::vector<Vec2>& points);

  std::deque<Vec2> ahead_;  // the points that the shot has still to pass
  float flown_ = 0;
};

}  // namespace fp

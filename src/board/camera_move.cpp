/*
 * Works out from the lowest idle bubble where the camera belongs and moves it there at a steady
 * speed. UpMove sets the target and starts the scroll, QuickMove restarts it faster towards the
 * same target, and MoveEnd tells the listener. InitData makes the next UpMove measure its
 * reference height again.
 */
#include "board/camera_move.h"

#include <algorithm>

#include "board/bubble_obj.h"
#include "board/game_manager.h"
#include "board/turn.h"
#include "engine/render/camera.h"

namespace fp {
namespace {

float HeightOfRow(int row) {
  const GameManager& board = GameManager::Instance;
  return (board.BoxParent->ToWorld() * board.GetPosByRowAndCol(row, 0)).y;
}

}  // namespace

void CameraMove::InitData() {
  SetMapMoving(false);
  isQuick = false;
  height = kUnknownHeight;
  speed = kIntroSpeed;
}

void CameraMove::UpMove() {
  if (height == kUnknownHeight) height = HeightOfRow(kRowsInView - 1);
  const float lowest = HeightOfRow(GetMaxRow());
  // With height at -3 and the lowest row at -5, the camera goes to -2.5. A board that fits brings
  // it back to 0.
  moveY = lowest < height ? lowest - height - 0.5f : 0;
  if (GameManager::Instance->listener->HasPlayBegun()) speed = kPlaySpeed;
  isQuick = false;
  Scroll(speed);
}

void CameraMove::QuickMove() {
  // Further calls during the same quick scroll do nothing; speed itself is not changed.
  if (!std::exchange(isQuick, true)) Scroll(speed * 2);
}

void CameraMove::Scroll(float unitsPerSecond) {
  GameObject& camera = Camera::Main()->gameObject();
  // The time comes from the distance still to go, so a restarted scroll keeps its pace: 3 units at
  // 1.2 take 2.5 seconds.
  const float seconds = std::abs(moveY - camera.Position().y) / unitsPerSecond;
  SetMapMoving(true);
  scroll_.Kill();
  scroll_ = tween::MoveY(camera, moveY, seconds)
                .Eased(Ease::Linear)
                .OwnedBy(*GameManager::Instance)
                .OnComplete([this] { MoveEnd(); });
}

void CameraMove::MoveEnd() {
  isQuick = false;
  SetMapMoving(false);
  GameManager::Instance->listener->MoveEnd();
}

void CameraMove::SetMapMoving(bool moving) {
  mapMoving = moving;
  Turn::Instance().SetScrolling(moving);
}

int CameraMove::GetMaxRow() const {
  int lowest = 0;
  for (const BubbleObj& bubble : GameManager::Instance->BubbleArray) {
    if (bubble.IsIdle()) lowest = std::max(lowest, bubble.point.X);
  }
  return lowest;
}

std::vector<Ref<BubbleObj>> CameraMove::BubblesInView() const {
  std::vector<Ref<BubbleObj>> bubbles = GameManager::Instance->GetBubbleArray();
  std::erase_if(bubbles, [above = GetMaxRow() - kRowsInView](const BubbleObj& bubble) {
    return !bubble.IsIdle() || bubble.point.X <= above;
  });
  return bubbles;
}

}  // namespace fp

/*
 * Keeps a cell's occupant and the board's list in step: a newcomer joins the list here, and the
 * bubble it displaces pops and leaves through RemoveBubble.
 */
#include "board/box_obj.h"

#include "board/bubble_obj.h"
#include "board/game_manager.h"
#include "engine/system/log.h"

namespace fp {

void BoxObj::SetBubble(Ref<BubbleObj> bubble) {
  if (mBubble == bubble) return;
  if (mBubble && bubble) {
    Log::Info("   There is already a ball in this position  {}      {}", point.X, point.Y);
    mBubble->RemoveBubble();
  }
  mBubble = bubble;
  if (bubble) GameManager::Instance->AddBubble(bubble);
}

void BoxObj::RemoveBubble(BubbleObj& bubble) {
  // A bubble that a newcomer has replaced must not clear the newcomer's cell.
  if (mBubble.Get() == &bubble) mBubble = nullptr;
  GameManager::Instance->RemoveBubble(bubble);
}

void BoxPool::OnRecycle() { Get<BoxObj>()->SetBubble(nullptr); }

}  // namespace fp

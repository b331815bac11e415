/*
 * Each frame, gives the tinted renderers the colour of the bubble waiting in the launcher, and the
 * trail the colour and place of the one in flight.
 */
#include "level/shot_glow.h"

#include "board/bubble_obj.h"
#include "board/ready_bubble_controller.h"
#include "level/game_control.h"

namespace fp {

void ShotGlow::LateUpdate() {
  const auto colorOf = [this](const BubbleObj& bubble) {
    // Plain colours count from 1, so bubbleType 1 takes palette[0]; anything else takes the last
    // entry.
    const bool plain = bubble.IsColour() && !BubbleObj::IsSkill(bubble);
    return plain ? palette[bubble.bubbleType - 1] : palette.back();
  };

  const Ref<BubbleObj> next = ReadyBubbleController::Instance->ReadyBubble1;
  halo->SetActive(bool{next});
  if (next) {
    for (Renderer& renderer : tinted) renderer.color = colorOf(next);
  }

  const GameControl& control = GameControl::Instance;
  const bool flying = control.isShooting && control.mMoveBubble;
  if (flying) {
    trail->color = colorOf(control.mMoveBubble);
    trail->gameObject().SetPosition(control.mMoveBubble->gameObject().Position());
  } else {
    trail->gameObject().SetLocalPosition({});
  }
  // Only a change of state reaches the trail, so a long flight starts it once.
  if (std::exchange(flying_, flying) != flying) flying ? trail->Play() : trail->Stop();
}

}  // namespace fp

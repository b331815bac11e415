// The moves that are left, and all that changes them.
#include "board/eff_manager.h"
#include "board/level_manager.h"
#include "board/ready_bubble_controller.h"
#include "engine/scene/alarm.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/game_object_manager.h"
#include "level/counter_pulse.h"
#include "level/game_scene.h"
#include "level/level_texts.h"

namespace fp {
namespace {

constexpr int kBubbleMoves = 3;  // what a bubble of the board gives or takes
constexpr int kWarnAt = 10, kRelievedUpTo = 4;
constexpr float kGainShown = 0.8f;   // seconds
constexpr float kChangeSpeed = 800;  // canvas units a second

}  // namespace

// Settles what a shot costs and loads the next bubble. While iSkill4Count is 1 or 2 the shot is
// free and the queue gets a skill bubble instead. The skill flags matter only there.
void GameScene::ShootBubble(bool skill1, bool skill2, bool skill3, bool skill4, bool prop1,
                            bool prop2, bool prop3) {
  ReadyBubbleController& queue = ReadyBubbleController::Instance;
  if (const int shot = GameManager::Instance->iSkill4Count; shot == 1 || shot == 2) {
    return queue.CreateNewReadyBubbleSkill(skill1, skill2, skill3, skill4);
  }
  // A shot with a prop costs no move, but the queue still moves on below.
  if (!prop1 && !prop2 && !prop3) OperationMove(1, /*isAdd=*/false, kShowCount);
  ShowMoves();
  queue.CreateNewReadyBubble();
}

void GameScene::OperationMove(int move, bool isAdd, int type) {
  if (isAdd) {
    // Tested before the gain is added: she is relieved at 4 moves or fewer, however many come in.
    if (MoveNum <= kRelievedUpTo) BuyBubbleAnim();
    MoveNum += move;
    LevelManager::Instance().AllBubbleCount += move;
    // The queue hears of new moves only once the level is set up and while the victory show has
    // not begun.
    if (initEnd && !isPlayGameWin) ReadyBubbleController::Instance->BuyMove();
  } else {
    // Stops at zero: with 2 moves left, a loss of 3 leaves 0, not -1.
    MoveNum = std::max(MoveNum - move, 0);
  }
  // Leaves out the ordinary shot, which would otherwise set off the sparkle each time.
  if (move > 1) {
    EffManager::Instance().PlayEffByUI(moveText->gameObject(), "FX/GameScene/elf_star");
    MoveAni();
  }
  if (MoveNum == kWarnAt) {
    AudioPlayManager::PlaySFX2D("b_remain_10_bubbles");
    ShowOnly10();
  }
  // Zero is not yet a defeat, as the last shot may still win. CheckGameLose waits for that.
  if (MoveNum == 0) StartRoutine(CheckGameLose());

  // Any other type shows the change first, as in "+7", and the new total after 0.8 seconds. The
  // sign is fixed, so this way suits gains only.
  if (type == kShowCount) return ShowMoves();
  moveText->text = "+" + std::to_string(move);
  Alarm::After(*this, kGainShown, [this] {
    ShowMoves();
    MoveAni();
  });
}

void GameScene::ShowMoves() { moveText->text = std::to_string(MoveNum); }

void GameScene::MoveAni() { PulseCounter(moveText->gameObject(), 1); }

// The tip slides in for 0.4 seconds, starts to leave at 0.7 and is gone at 1.1.
void GameScene::ShowOnly10() {
  only10Trs->FindChild("Text")->Get<Text>()->text = WindowText("BubbleBuyTipText");
  tween::AnchorMove(only10Trs, {120, -248}, 0.4f);
  tween::AnchorMove(only10Trs, {-300, -248}, 0.4f).Delay(0.7f);
}

// Plays the effect of a bubble that gives or takes moves. The count itself changes when the trail
// reaches the counter, and iNowMoveTextNum tells how many trails are under way.
void GameScene::Operation(BubbleObj& obj, bool isAddMove) {
  ShowHSBJ();
  CameraShake();
  GameObject& counter = moveText->gameObject();
  // Created under the counter's parent, so that the local positions of the two can be compared and
  // joined by a path.
  GameObject& trail = GameObjectManager::CreateGameObject(
      isAddMove ? "FX/GameScene/+3qiu_tuowei" : "FX/GameScene/-3qiu_tuowei", counter.Parent());
  const Vec2 start = trail.SetPosition(obj.gameObject().Position()).LocalPosition();
  const Vec2 end = counter.LocalPosition();

  ++iNowMoveTextNum;
  // The time follows from the straight distance, not the bent path: 400 units take half a second.
  tween::FollowLocalPath(trail, {GameManager::GetCenterPost(start, end, 3, false), end},
                         Distance(start, end) / kChangeSpeed, PathType::CatmullRom)
      .Eased(Ease::Linear)
      .OnComplete([this, &trail, isAddMove] {
        // Lowered first, so that whatever OperationMove sets off already finds this trail landed.
        --iNowMoveTextNum;
        Destroy(trail);
        OperationMove(kBubbleMoves, isAddMove, kShowCount);
        AudioPlayManager::PlaySFX2D("ui_life_fly");
      });
}

}  // namespace fp

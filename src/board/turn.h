// Where the running level stands: in its intro, waiting for a shot, with a shot in the air, in the
// turn that follows it, or at its end. What moves a turn on reports here, and what must wait for
// one asks here: the input gate, the pause, the win and lose checks, the driver and its bot.
//
// A turn runs flying, resolving (pops, and the fall checks that they ask for) and scrolling, and is
// over when its last scroll has ended. The level's own state comes first: once the target is
// reached the level is won whatever the board still does, and once the moves are spent it is
// settling until the lose check has had its say.
//
// The flags of the board and the level scene that say the same (RemoveControl::isCheckRemove,
// CameraMove::mapMoving, ReadyBubbleController::isReadyBubbleChange, GameControl::isShooting,
// GameScene::initEnd and isCheckGameLose) are set together with these facts, in one place each.
#pragma once

#include "framework/core/singleton.h"

namespace fp {

class Turn : public Singleton<Turn> {
 public:
  enum class Phase { kIntro, kAiming, kFlying, kResolving, kScrolling, kSettling, kWon, kLost };

  // A level is being set up.
  void Reset() { facts_ = {}; }

  // Reports

  void BeginPlay() { facts_.begun = true; }
  void SetShotFlying(bool flying) { facts_.flying = flying; }
  void SetResolving(bool resolving) { facts_.resolving = resolving; }
  void SetScrolling(bool scrolling) { facts_.scrolling = scrolling; }
  void SetQueueMoving(bool moving) { facts_.queueMoving = moving; }
  void SetLoseCheck(bool running) { facts_.loseCheck = running; }
  void SetTargetReached(bool reached) { facts_.targetReached = reached; }
  void AddFallCheck() { ++facts_.fallChecks; }
  void EndFallCheck() { --facts_.fallChecks; }

  // Questions

  Phase Now() const;
  bool IsShotFlying() const { return facts_.flying; }
  // The camera moves, in the intro too.
  bool IsScrolling() const { return facts_.scrolling; }
  bool HasFallChecks() const { return facts_.fallChecks > 0; }
  // A touch would reach the queue, the buckets or the aim. A flying shot leaves the first two open.
  bool TakesInput() const;
  // Input is open and no shot is in the air.
  bool AwaitsShot() const { return Now() == Phase::kAiming && TakesInput(); }
  // No shot, turn, fall, pop, elf or change of moves is under way.
  bool IsSettled() const;
  // Settled, and neither the camera, the queue nor the lose check has anything left to do.
  bool IsAtRest() const;
  bool IsAnythingFalling() const;
  // The level is being left, for want of its data or for another scene.
  bool IsLeaving() const;

 private:
  struct Facts {
    bool begun = false;  // the launcher is up and play has begun
    bool flying = false;
    bool resolving = false;
    bool scrolling = false;
    bool queueMoving = false;
    bool loseCheck = false;  // it waits for the board to settle
    bool targetReached = false;
    int fallChecks = 0;  // asked for, and not yet due
  };

  Facts facts_;
};

}  // namespace fp

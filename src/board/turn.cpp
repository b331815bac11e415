/*
 * Answers where the level stands by working it out afresh from the reported facts and the board's
 * own counters, so there is no stored phase that could fall out of step. Now ranks facts that may
 * hold together, and the input gate builds on it. The settled and at-rest checks read the facts
 * directly, because a phase shows just the highest-ranking one.
 */
#include "board/turn.h"

#include "board/game_manager.h"
#include "framework/ui/ui_manager.h"

namespace fp {
namespace {

const GameManager& Board() { return GameManager::Instance; }
const BoardListener& Level() { return Board().listener; }

}  // namespace

Turn::Phase Turn::Now() const {
  if (facts_.targetReached) return Phase::kWon;
  if (!facts_.begun) return Phase::kIntro;
  // With the last shot still in the air and the lose check running, this gives kSettling, not
  // kFlying.
  if (Level().MovesLeft() == 0) return facts_.loseCheck ? Phase::kSettling : Phase::kLost;
  if (facts_.scrolling) return Phase::kScrolling;
  if (facts_.resolving) return Phase::kResolving;
  if (facts_.flying) return Phase::kFlying;
  return Phase::kAiming;
}

bool Turn::TakesInput() const {
  const Phase phase = Now();
  if (phase != Phase::kAiming && phase != Phase::kFlying) return false;
  // These blocks have no phase of their own, so kAiming alone does not mean that a touch is
  // accepted.
  return !Board().isExitGame && Level().MoveChangesInFlight() == 0 &&
         !Board().IsAnythingPopping() && !Board().GetDelayGame() && !facts_.queueMoving &&
         UIManager::GetNormalUICount() == 0;
}

bool Turn::IsSettled() const {
  return !facts_.flying && !facts_.resolving && !Board().IsAnythingFalling() &&
         !Board().IsAnythingPopping() && Level().ElvesInFlight() == 0 &&
         Level().MoveChangesInFlight() == 0;
}

bool Turn::IsAtRest() const {
  return IsSettled() && !facts_.loseCheck && !facts_.scrolling && !facts_.queueMoving;
}

bool Turn::IsAnythingFalling() const { return Board().IsAnythingFalling(); }

// The instance is tested first because Board() needs one.
bool Turn::IsLeaving() const { return GameManager::Instance && Board().isExitGame; }

}  // namespace fp

// How the board chooses colours.
#include <algorithm>

#include "board/bubble_obj.h"
#include "board/game_manager.h"
#include "board/level_manager.h"
#include "board/ready_bubble_controller.h"
#include "engine/math/random.h"

namespace fp {
namespace {

// Needs a loaded level: LevelFile::Parse turns away a file that names no colour, so there is
// something to pick.
const LevelFile::LevelObject& AnyLevelColour() {
  return Random::Pick(LevelManager::Instance().gemSpawnChance);
}

}  // namespace

void GameManager::GetBubbleShow() {
  gameShowBubble.clear();
  for (const LevelFile::LevelObject& colour : LevelManager::Instance().gemSpawnChance) {
    const int type = DataBubble::Instance().GetInt(colour.key, BubbleType::type);
    const auto hasType = [type](const BubbleObj& bubble) { return bubble.bubbleType == type; };
    if (std::ranges::any_of(BubbleArray, hasType)) {
      gameShowBubble.push_back({colour.key, true, colour.value});
    }
  }
}

// A colour drawn for the first time sets readyindex to 1, so drawing it again at once makes that 2
// and sends the choice to ChooseOtherColour. When no colour is shown, one of the level's is
// returned, and readykey and readyindex stay as they were.
std::string GameManager::GetRandomKey() {
  GetBubbleShow();
  if (gameShowBubble.empty()) return AnyLevelColour().key;

  std::string key = Random::Pick(gameShowBubble).key;
  if (key == readykey && ++readyindex > 1) key = ChooseOtherColour();
  if (key != readykey) readyindex = 1;
  return readykey = key;
}

// By weight among the shown colours but the last one; that one itself when there is no other.
std::string GameManager::ChooseOtherColour() const {
  std::vector<BubbleShow> others = gameShowBubble;
  std::erase_if(others, [this](const BubbleShow& colour) { return colour.key == readykey; });
  if (others.empty()) return readykey;

  int total = 0;
  for (const BubbleShow& colour : others) total += colour.P;
  int ticket = Random::Range(0, total);
  // With weights 20 and 30, a ticket of 25 falls to 5 at the first colour and to -25 at the
  // second, which is taken.
  for (const BubbleShow& colour : others) {
    if ((ticket -= colour.P) < 0) return colour.key;
  }
  // If the weights are all zero, a ticket of 0 is never brought below zero, and the first colour
  // is taken.
  return others.front().key;
}

void GameManager::ChangeReadyBubble() {
  GetBubbleShow();
  if (gameShowBubble.empty()) {
    const LevelFile::LevelObject& colour = AnyLevelColour();
    gameShowBubble.push_back({colour.key, true, colour.value});
  }
  ReadyBubbleController::Instance->ChangeReadyBubleColor(gameShowBubble);
}

}  // namespace fp

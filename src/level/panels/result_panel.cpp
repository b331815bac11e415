/*
 * Serves both result panels: it shows the player's gold and brings the witch back into view.
 */
#include "level/panels/result_panel.h"

#include "engine/animation/skeleton.h"
#include "level/game_scene.h"
#include "level/windows/spend_gold.h"

namespace fp {

void ShowGoldCounter(GameObject& counter) {
  counter.SetActive(true);
  RefreshGoldCounter(counter);
}

void RefreshGoldCounter(GameObject& counter) {
  ShowGold(counter.FindChild("GoldNum")->Get<Text>());
}

Tween BringBackWitch() {
  const GameScene& level = GameScene::Instance;
  level.skelet->sortingOrder = 31;
  tween::Yaw(level.GameOverMove3, 180, 0.1f);
  // Only the move is returned, the longer of the two: 4 units along x in 0.7 seconds against a
  // turn of 0.1.
  return tween::LocalMoveX(level.GameOverMove3, level.GameOverMove3->LocalPosition().x + 4, 0.7f);
}

}  // namespace fp

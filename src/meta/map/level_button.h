// What every kind of map does with a level's button.
#pragma once

#include <functional>

#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"

namespace fp {

struct LevelButtonSprites {
  // Locks or opens a button with the children "node" and "star1" to "star3", and shows its stars.
  // An open one calls `onClick` and nothing else.
  void Dress(GameObject& button, int level, std::function<void()> onClick) const;
  // The same as it was when `passed` levels were behind the player.
  void Dress(GameObject& button, int level, int passed, std::function<void()> onClick) const;

  Sprite srBtnlocked, srBtnUnlocked;
  Sprite srBtnNext;  // optional: marks the next level to play
  Sprite srStarGray, srStarYellow;
};

// Selects the level and opens its start window.
void SelectLevel(int level);
// The same, with the click's sound.
void OfferLevel(int level);

}  // namespace fp

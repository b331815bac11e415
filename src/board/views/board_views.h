// The templates of the board's cells, bubbles and floating texts.
#pragma once

#include "engine/scene/game_object.h"

namespace fp {

void RegisterBoardViews();

// Adds what a scene needs to hold a board: the GameManager, its containers and the bubbles'
// sprites. `view` stays in the middle of the view.
void BuildBoard(GameObject& view);

}  // namespace fp

// The scene "GameScene". It is built in pieces: the world, what stands on the ground, and the
// display over both.
#pragma once

#include "engine/scene/game_object.h"

namespace fp {

class GameScene;

void RegisterGameScene();

// `camera` is the main camera's object.
void BuildGround(GameScene& scene, GameObject& camera);
void BuildHud(GameScene& scene, GameObject& camera);
// `launcher` is where slot 1 of the queue is.
void BuildAim(GameObject& launcher);

}  // namespace fp

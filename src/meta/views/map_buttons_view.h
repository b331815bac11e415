// The buttons that lie over the map.
#pragma once

namespace fp {

class GameObject;
class LevelScene;

void BuildMapButtons(LevelScene& scene, GameObject& screen);

}  // namespace fp

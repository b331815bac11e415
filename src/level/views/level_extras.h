// What the level scene holds besides the game itself: props, boosters, result panels and the
// tutorial. They are added last, to a scene that has its ground and its display.
#pragma once

namespace fp {

class GameScene;

void BuildProps(GameScene& scene);
void BuildResultPanels(GameScene& scene);
// After the props.
void BuildTutorial(GameScene& scene);

}  // namespace fp

// Where the map comes to rest under the top bar, whose tab of lives and gold hangs over the road.
#pragma once

namespace fp {

class GameObject;
class LevelScene;

// Of the heights of the map's content near `height`, the nearest at which the edge of what hangs
// over the top of the map, and the screen's bottom edge, cut the fewest chapter boards and then
// the fewest level buttons, while `next` shows whole between that edge and the corner buttons.
// `height` itself when no height shows it so.
float ClearOfTopEdge(LevelScene& scene, float height, const GameObject& next);

}  // namespace fp

// The loading scene and the template of the transition overlay.
#pragma once

namespace fp {

// One instance must exist before the first change of scene.
inline constexpr char kTransitionTemplate[] = "Prefabs/TransitionManager";

void RegisterSceneFlowViews();

}  // namespace fp

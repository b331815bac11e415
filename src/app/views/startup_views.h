// The scenes that hold a start-up object: the bootstrap scene, the first scene and the map's.
#pragma once

namespace fp {

inline constexpr char kBootstrapScene[] = "InitScene";

void RegisterStartupViews();

}  // namespace fp

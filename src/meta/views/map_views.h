// The templates of the map screen and the top bar.
#pragma once

namespace fp {

inline constexpr char kMapScreenTemplate[] = "Map/MapScreen";

void RegisterMapViews();

}  // namespace fp

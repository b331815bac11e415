// The screen as a picture, drawn without a window.
#pragma once

#include <functional>

#include "engine/render/draw_list.h"

namespace fp {

// What the player sees now, at the screen's size.
Picture TakeSnapshot();
// Whatever `draw` adds to the list, over black.
Picture TakeSnapshot(int width, int height, const std::function<void(DrawList&)>& draw);

}  // namespace fp

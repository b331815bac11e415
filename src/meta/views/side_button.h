// The medallions that stand in a column down each side of the map.
#pragma once

#include "framework/ui/kit/controls.h"

namespace fp {

enum class Side { Left, Right };

// Hangs from a top corner of `parent`, under the top bar.
GameObject& SideColumn(GameObject& parent, Side side);
// The place of a row, counted from 0, in a column.
Vec2 SideRow(int row);

// An empty `icon` leaves the middle to the caller.
kit::Control SideButton(GameObject& parent, std::string name, Vec2 position,
                        std::string_view icon = {});
// Lettering across a side button's lower edge.
Text& SideCaption(GameObject& button, std::string name, std::string text = {});

}  // namespace fp

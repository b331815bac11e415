// The stripes, lozenges and patches in which shapes are coloured.
#pragma once

#include <functional>

#include "levels/generate/dice.h"

namespace fp::levels {

// Cells with the same number share a colour. The arguments are those of geometry.h.
using Pattern = std::function<int(int row, int x)>;

// A pattern that is not symmetric comes only where `mayLean` allows it.
Pattern PickPattern(Dice& dice, int rows, float intricacy, bool mayLean);

}  // namespace fp::levels

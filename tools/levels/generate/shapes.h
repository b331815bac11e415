// The geometric families: outlines that are cut from a formula.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "levels/generate/dice.h"

namespace fp::levels {

// Whether a cell is filled. The arguments are those of geometry.h.
using Outline = std::function<bool(int row, int x)>;

// A broad shape cannot be passed on either side; a leaning one is not symmetric.
enum class Build { Broad, Slender, Leaning };

struct Shape {
  std::string_view name;
  Outline (*cut)(Dice& dice, int rows);
  Build build;
};

std::span<const Shape> Shapes();
// A narrow strip for the top of the board, or between two motifs. Two rows.
Outline CutTrim(Dice& dice);

}  // namespace fp::levels

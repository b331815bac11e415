// The geometric families: outlines that are cut from a formula, and the patterns that colour them.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "levels/generate/dice.h"

namespace fp::levels {

// Both take a row, counted from the top of the motif, and half cells from the middle (Cell::X).
using Outline = std::function<bool(int row, int x)>;
using Pattern = std::function<int(int row, int x)>;  // cells with the same number share a colour

struct Shape {
  std::string_view name;
  Outline (*cut)(Dice& dice, int rows);
};

std::span<const Shape> Shapes();
// A narrow strip for the top of the board, or between two motifs. Two rows.
Outline CutTrim(Dice& dice);
// A pattern that is not symmetric comes only where `mayLean` allows it.
Pattern PickPattern(Dice& dice, int rows, float intricacy, bool mayLean);

}  // namespace fp::levels

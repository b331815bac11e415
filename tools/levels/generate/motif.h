// A motif is one storey of a board: a figure drawn by hand, or a shape in a pattern of colours.
#pragma once

#include <string>
#include <vector>

#include "levels/drawing/board.h"
#include "levels/generate/shapes.h"

namespace fp::levels {

using Palette = std::vector<int>;

// Its elves only mark where an elf would look well.
struct Figure {
  std::string name;
  Board board;
};

// A name on a line of its own, then the rows. Throws BadDrawing.
std::vector<Figure> LoadFigures(const std::string& file);

Board PaintFigure(const Figure& figure, const Palette& palette, Dice& dice);
Board PaintShape(const Outline& outline, int rows, const Palette& palette, float intricacy,
                 Dice& dice);

bool IsSymmetric(const Board& board);

}  // namespace fp::levels

// Sums that shapes and patterns share. Both place a cell by its row, counted from the top of the
// motif, and by `x`, in half cells from the middle.
#pragma once

#include <cstdlib>

#include "levels/drawing/board.h"

namespace fp::levels {

inline int Steps(int row, int x, int toRow, int toX) {
  return Cell::AtX(row, x).StepsTo(Cell::AtX(toRow, toX));
}

// The even row nearest the middle: only an even row has a cell on the axis.
inline int Middle(int rows) { return rows / 4 * 2; }

// Rises from 0 to `height`, falls back, and so on.
inline int Zigzag(int n, int height) {
  return height - std::abs(std::abs(n) % (2 * height) - height);
}

}  // namespace fp::levels

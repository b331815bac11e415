// One motif's rows of the board that is being built, and the ways to put pieces there.
#pragma once

#include <functional>

#include "levels/drawing/board.h"
#include "levels/generate/dice.h"

namespace fp::levels {

// In a symmetric storey, whatever is put on one side is put on the other too.
struct Storey {
  // A negative score rules the cell out.
  using Score = std::function<float(Cell)>;

  // Uncovered plain bubbles. The top row of the board is left out: nothing there can be dropped.
  Cells Bare() const;
  // Sets the kind and the cover. The colour stays if the kind has one.
  void Put(Cell cell, Kind kind, Cover cover = Cover::None) const;
  // The best bare cell, if any will do. Cells near other special pieces, or their own mirror image,
  // are avoided.
  std::optional<Cell> Spot(const Score& score) const;
  int Neighbours(Cell cell) const;

  Board& board;
  Dice& dice;
  int top, end;  // rows; `end` is past the last
  bool symmetric;
};

}  // namespace fp::levels

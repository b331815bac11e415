/*
 * Picks cells for special pieces and fills them: Spot ranks the cells from Bare by the caller's
 * score plus their distance from other specials, so a special that Put has placed pushes the next
 * Spot away.
 */
#include "levels/generate/storey.h"

#include <algorithm>

namespace fp::levels {

Cells Storey::Bare() const {
  Cells cells = board.Where(&Piece::IsBare);
  std::erase_if(cells, [&](Cell cell) { return cell.row < std::max(top, 1) || cell.row >= end; });
  return cells;
}

void Storey::Put(Cell cell, Kind kind, Cover cover) const {
  Piece piece{kind, 0, cover};
  if (piece.HasColour()) piece.colour = board[cell].colour;
  board.Set(cell, piece);
  if (symmetric) board.Set(cell.Mirrored(), piece);
}

std::optional<Cell> Storey::Spot(const Score& score) const {
  constexpr int kElbowRoom = 3;
  const Cells specials = board.Where([](Piece p) { return !p.IsEmpty() && !p.IsBare(); });
  return dice.Best(Bare(), [&](Cell cell) {
    // The mirror image is |X| steps away, X being in half bubbles: at X = 2 room starts at 2, not
    // 3. A middle cell is its own image and keeps 3.
    int room = symmetric && cell.X() != 0 ? std::min(kElbowRoom, std::abs(cell.X())) : kElbowRoom;
    for (Cell other : specials) room = std::min(room, cell.StepsTo(other));
    const float merit = score(cell);
    // Room stays out of a negative score, or -1 with room 3 would become 2 and let the cell in.
    return merit < 0 ? merit : merit + room;
  });
}

int Storey::Neighbours(Cell cell) const {
  return std::ranges::count_if(cell.Ring(), [&](Cell near) { return !board[near].IsEmpty(); });
}

}  // namespace fp::levels

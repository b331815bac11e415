/*
 * Finds neighbours and distances in half cells, and answers questions about a board by filling
 * outwards from some of its cells. Access by cell goes through Contains, so callers may look past
 * the edge. Spread does the filling: Loose starts it from what holds the board up, Group from one
 * bubble.
 */
#include "levels/drawing/board.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace fp::levels {

std::array<Cell, 6> Cell::Ring() const {
  const int x = X();
  return {AtX(row, x - 2),     AtX(row, x + 2),     AtX(row - 1, x - 1),
          AtX(row - 1, x + 1), AtX(row + 1, x - 1), AtX(row + 1, x + 1)};
}

// A step to another row also moves one half cell sideways, a step along the row two. From X 0 to X
// 6 two rows down: 2 steps cover two half cells, the other 4 take 2 more.
int Cell::StepsTo(Cell other) const {
  const int down = std::abs(row - other.row);
  return down + std::max(0, std::abs(X() - other.X()) - down) / 2;
}

bool Board::Contains(Cell cell) const {
  return cell.row >= 0 && cell.row < Rows() && cell.col >= 0 && cell.col < RowWidth(cell.row);
}

Piece Board::operator[](Cell cell) const {
  return Contains(cell) ? rows_[cell.row][cell.col] : Piece{};
}

void Board::Set(Cell cell, Piece piece) {
  if (Contains(cell)) rows_[cell.row][cell.col] = piece;
}

Cells Board::Filled() const {
  return Where([](Piece piece) { return !piece.IsEmpty(); });
}

Cells Board::Where(const std::function<bool(Piece)>& test) const {
  Cells cells;
  for (int row = 0; row < Rows(); ++row) {
    for (int col = 0; col < RowWidth(row); ++col) {
      if (test(rows_[row][col])) cells.push_back({row, col});
    }
  }
  return cells;
}

// `from` is both queue and result, growing as the loop reads it. Its first cells are kept untested
// and must lie on the board, since `seen` is indexed without a check.
Cells Board::Spread(Cells from, const std::function<bool(Cell)>& test) const {
  std::vector<std::array<bool, kColumns>> seen(rows_.size());
  for (Cell cell : from) seen[cell.row][cell.col] = true;
  for (size_t i = 0; i < from.size(); ++i) {
    for (Cell next : from[i].Ring()) {
      if (!Contains(next) || seen[next.row][next.col] || !test(next)) continue;
      seen[next.row][next.col] = true;
      from.push_back(next);
    }
  }
  return from;
}

Cells Board::Loose() const {
  Cells holds = Filled();
  // Leaves the top row and the anchors as starting points.
  std::erase_if(holds, [&](Cell c) { return c.row > 0 && (*this)[c].kind != Kind::Anchor; });
  Board rest = *this;
  for (Cell cell : Spread(holds, [&](Cell c) { return !(*this)[c].IsEmpty(); })) rest.Set(cell, {});
  return rest.Filled();
}

Cells Board::Group(Cell cell) const {
  return Spread({cell}, [&](Cell other) {
    return (*this)[other].HasColour() && (*this)[other].colour == (*this)[cell].colour;
  });
}

int Board::Targets() const { return static_cast<int>(Where(&Piece::IsTarget).size()); }

std::vector<int> Board::Colours() const {
  std::set<int> colours;
  for (Cell cell : Where(&Piece::HasColour)) colours.insert((*this)[cell].colour);
  return {colours.begin(), colours.end()};
}

}  // namespace fp::levels

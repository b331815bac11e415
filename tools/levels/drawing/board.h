// A board as its designer sees it: pieces on the hexagonal grid, before any shot.
#pragma once

#include <array>
#include <compare>
#include <functional>
#include <vector>

namespace fp::levels {

inline constexpr int kColumns = 11;  // of an even row; an odd row has one fewer
inline constexpr int kColours = 5;   // red, yellow, blue, green, purple

struct Cell {
  auto operator<=>(const Cell&) const = default;

  // Half cells from the middle of the board, -10 to 10.
  int X() const { return 2 * col + (row & 1) - (kColumns - 1); }
  static Cell AtX(int row, int x) { return {row, (x + kColumns - 1 - (row & 1)) >> 1}; }
  Cell Mirrored() const { return AtX(row, -X()); }
  // The six neighbours, whether on the board or not.
  std::array<Cell, 6> Ring() const;
  int StepsTo(Cell other) const;

  int row = 0, col = 0;
};

inline int RowWidth(int row) { return kColumns - (row & 1); }

enum class Kind {
  Empty,
  // These five have a colour.
  Plain,
  Elf,
  Changer,
  MoreMoves,
  FewerMoves,

  Random,
  BigElf,
  BigElfPart,
  Stone,
  Block,
  Spikey,
  Glass,
  Air,
  Mirror,
  Anchor,
  Fire,
  Lightning,
  Ice,
  Vine,
  Laser,
  Dye,
  Spider,
};

enum class Cover { None, Cloud, Chain, Lock, Web, Wisp, ShutDoor, OpenDoor };

struct Piece {
  auto operator<=>(const Piece&) const = default;

  bool IsEmpty() const { return kind == Kind::Empty; }
  bool HasColour() const { return kind >= Kind::Plain && kind <= Kind::FewerMoves; }
  bool IsTarget() const { return kind == Kind::Elf || kind == Kind::BigElf; }
  bool IsBare() const { return kind == Kind::Plain && cover == Cover::None; }

  Kind kind = Kind::Empty;
  int colour = 0;
  Cover cover = Cover::None;
};

using Cells = std::vector<Cell>;

class Board {
 public:
  auto operator<=>(const Board&) const = default;

  int Rows() const { return static_cast<int>(rows_.size()); }
  void Resize(int rows) { rows_.resize(rows); }
  bool Contains(Cell cell) const;
  // Empty outside the board.
  Piece operator[](Cell cell) const;
  // Ignored outside the board.
  void Set(Cell cell, Piece piece);

  // The cells that hold a piece, row by row.
  Cells Filled() const;
  Cells Where(const std::function<bool(Piece)>& test) const;
  // `from`, and all that can be reached from there over cells that pass the test.
  Cells Spread(Cells from, const std::function<bool(Cell)>& test) const;
  // The pieces that neither the top row nor an anchor holds.
  Cells Loose() const;
  // The connected pieces that have the colour of this one.
  Cells Group(Cell cell) const;
  int Targets() const;
  // Those on the board, in ascending order.
  std::vector<int> Colours() const;

 private:
  std::vector<std::array<Piece, kColumns>> rows_;
};

}  // namespace fp::levels

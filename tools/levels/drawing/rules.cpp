/*
 * Looks for the first broken rule in a level: first in its settings, then cell by cell, and last
 * among pieces that hang from nothing. A fault found in a cell carries that cell, so that the
 * parser can name the line of its row. The first levels of kinds, covers and buckets come from the
 * tables in legend.h.
 */
#include "levels/drawing/rules.h"

#include <fmt/core.h>

#include "levels/drawing/legend.h"

namespace fp::levels {
namespace {

constexpr int kGridRows = 180;  // every shot may add a row
constexpr int kMostRows = 60;   // the opening scroll of a deeper board drags

// Cells outside the board read as Empty, so a piece at the edge has empty neighbours.
int CountAround(const Board& board, Cell cell, Kind kind) {
  return std::ranges::count(cell.Ring(), kind, [&](Cell other) { return board[other].kind; });
}

// Ends at the edge too, where cells have no cover. With chains in columns 3 and 4 and a lock in 5,
// both chains reach it with step 1.
bool ReachesLock(const Board& board, Cell cell, int step) {
  while (board[cell].cover == Cover::Chain) cell.col += step;
  return board[cell].cover == Cover::Lock;
}

std::string TooEarly(std::string_view name, int firstLevel) {
  return fmt::format("no {} before level {}", name, firstLevel);
}

std::optional<std::string> FaultOfCell(const Level& level, Cell cell) {
  const Board& board = level.board;
  const Piece piece = board[cell];
  const KindEntry& kind = EntryOf(piece.kind);
  const CoverEntry& cover = EntryOf(piece.cover);
  if (level.number < kind.firstLevel) return TooEarly(kind.name, kind.firstLevel);
  if (level.number < cover.firstLevel) return TooEarly(cover.name, cover.firstLevel);
  if (piece.cover != Cover::None && piece.kind != Kind::Plain && piece.kind != Kind::Elf) {
    return "only a plain bubble or an elf can be covered";
  }
  if (piece.cover == Cover::Chain && !ReachesLock(board, cell, -1) &&
      !ReachesLock(board, cell, 1)) {
    return "a chain must run along its row to a lock";
  }
  if (piece.kind == Kind::Anchor && CountAround(board, cell, Kind::Empty) > 0) {
    return "an anchor needs six neighbours";
  }
  // The rim takes up the row above, which itself must not be the top one, so row 2 is the highest
  // possible.
  if (piece.kind == Kind::BigElf &&
      (cell.row < 2 || CountAround(board, cell, Kind::BigElfPart) < 6)) {
    return "a big elf needs six \"e\" around it, below the top row";
  }
  // Two big elves therefore cannot share a part of their rims.
  if (piece.kind == Kind::BigElfPart && CountAround(board, cell, Kind::BigElf) != 1) {
    return "an \"e\" must touch exactly one big elf";
  }
  return std::nullopt;
}

std::optional<std::string> FaultOfSettings(const Level& level) {
  const auto [one, two, three] = level.stars;
  if (level.number < 1 || level.number > kLevelCount) {
    return fmt::format("levels are numbered 1 to {}", kLevelCount);
  }
  if (level.shots < 1) return "a level needs shots";
  if (one <= 0 || two <= one || three <= two) return "the three star scores must rise from above 0";
  if (level.board.Targets() == 0) return "a level needs an elf";
  // Elves have a colour as well, so this concerns boards whose targets are all big elves.
  if (level.board.Colours().empty()) return "a level needs a coloured bubble";
  if (level.board.Rows() > kMostRows) return fmt::format("more than {} rows", kMostRows);
  // With 60 rows, 119 shots are the most that pass.
  if (level.board.Rows() + level.shots >= kGridRows) {
    return fmt::format("rows and shots together must stay under {}", kGridRows);
  }
  for (size_t i = 0; i < level.buckets.size(); ++i) {
    if (level.buckets[i] && level.number < kBuckets[i].firstLevel) {
      return TooEarly(fmt::format("{} bucket", kBuckets[i].name), kBuckets[i].firstLevel);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Fault> FindFault(const Level& level) {
  if (auto why = FaultOfSettings(level)) return Fault{*why};
  // Compares with Piece{} instead of asking IsEmpty, so that an empty cell with a cover is
  // examined and refused too.
  for (Cell cell : level.board.Where([](Piece piece) { return piece != Piece{}; })) {
    if (auto why = FaultOfCell(level, cell)) return Fault{*why, cell};
  }
  if (const Cells loose = level.board.Loose(); !loose.empty()) {
    return Fault{fmt::format("nothing holds the piece in column {}", loose[0].col), loose[0]};
  }
  return std::nullopt;
}

}  // namespace fp::levels

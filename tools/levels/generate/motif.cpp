/*
 * Reads hand-drawn figures from a text file, and colours either such a figure or an outline to
 * make a motif. Both ways sort the cells into numbered zones and leave the choice of colours to
 * `Paint`. A figure takes its zones from the patches in the drawing and keeps its kinds; an
 * outline takes them from a rolled pattern, and stray bubbles are merged once the colours are
 * known.
 */
#include "levels/generate/motif.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "levels/drawing/notation.h"
#include "levels/generate/patterns.h"

namespace fp::levels {
namespace {

// Cells that get one colour, in the order in which they are painted.
using Zones = std::map<int, Cells>;

// Each zone takes the colour that touches it least, and of those the one that has waited longest,
// so that stripes repeat in a steady order.
Board Paint(const Zones& zones, int rows, Palette palette) {
  Board board;
  board.Resize(rows);
  for (const auto& [number, cells] : zones) {
    std::array<int, kColours> contacts{};
    for (Cell cell : cells) {
      // The zone itself is still blank here, so this counts contacts with zones of lower numbers,
      // which are painted already.
      for (Cell near : cell.Ring()) contacts[board[near].colour] += board[near].HasColour();
    }
    const auto colour = std::ranges::min_element(palette, {}, [&](int c) { return contacts[c]; });
    for (Cell cell : cells) board.Set(cell, {Kind::Plain, *colour});
    // The front of the palette has waited longest, and ties go to the front. Using 2 from {1, 2,
    // 3} leaves {1, 3, 2}.
    std::rotate(colour, colour + 1, palette.end());
  }
  return board;
}

// Where an outline cuts a pattern it leaves single bubbles, which join their smallest neighbour.
void MergeSpecks(Board& board) {
  // Asked before the first merge, since the board is lopsided between the two `Set` calls below.
  const bool symmetric = IsSymmetric(board);
  for (Cell cell : board.Filled()) {
    if (board.Group(cell).size() > 1) continue;
    const auto ring = cell.Ring();
    const Cell host = std::ranges::min(ring, {}, [&](Cell near) {
      return board[near].IsEmpty() ? SIZE_MAX : board.Group(near).size();
    });
    if (board[host].IsEmpty()) continue;
    board.Set(cell, board[host]);
    if (symmetric) board.Set(cell.Mirrored(), board[host]);
  }
}

}  // namespace

std::vector<Figure> LoadFigures(const std::string& file) {
  std::vector<Figure> figures;
  std::ifstream lines(file);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.empty()) continue;
    // The first line that is not empty is a name even if it starts with a space. Blank lines do
    // not end a figure, but they are counted, so that errors give the true line.
    if (!line.starts_with(' ') || figures.empty()) {
      figures.push_back({line});
    } else if (const auto why = AppendRow(line, figures.back().board)) {
      throw BadDrawing(fmt::format("{}:{}: {}", file, number, *why));
    }
  }
  if (figures.empty()) throw BadDrawing(fmt::format("{}: no figures", file));
  return figures;
}

Board PaintFigure(const Figure& figure, const Palette& palette, Dice& dice) {
  const Board& drawn = figure.board;
  const bool symmetric = IsSymmetric(drawn);
  Zones zones;
  Board left = drawn;
  for (Cell seed : drawn.Filled()) {
    if (left[seed].IsEmpty()) continue;
    Cells& zone = zones[std::ssize(zones)];
    for (Cell cell : drawn.Group(seed)) {
      zone.push_back(cell);
      // Gives a patch and its twin one colour. A patch across the axis lists its cells twice,
      // which doubles all its contacts and leaves the choice the same.
      if (symmetric) zone.push_back(cell.Mirrored());
    }
    for (Cell cell : zone) left.Set(cell, {});
  }
  const Board painted = Paint(zones, drawn.Rows(), palette);
  const bool flipped = dice.Chance(0.5f);
  // Each patch has been cleared from `left` by now, which makes it a blank board of the right
  // size.
  Board board = left;
  for (Cell cell : drawn.Filled()) {
    board.Set(flipped ? cell.Mirrored() : cell, {drawn[cell].kind, painted[cell].colour});
  }
  return board;
}

Board PaintShape(const Outline& outline, int rows, const Palette& palette, float intricacy,
                 Dice& dice) {
  Board shape;
  shape.Resize(rows);
  for (Cell cell : shape.Where(&Piece::IsEmpty)) {
    if (outline(cell.row, cell.X())) shape.Set(cell, {Kind::Plain});
  }
  // Only a lopsided outline may get a leaning pattern, so a symmetric one stays symmetric.
  const Pattern pattern = PickPattern(dice, rows, intricacy, !IsSymmetric(shape));
  Zones zones;
  for (Cell cell : shape.Filled()) zones[pattern(cell.row, cell.X())].push_back(cell);
  Board board = Paint(zones, rows, palette);
  MergeSpecks(board);
  return board;
}

bool IsSymmetric(const Board& board) {
  return std::ranges::all_of(board.Filled(),
                             [&](Cell cell) { return board[cell] == board[cell.Mirrored()]; });
}

}  // namespace fp::levels

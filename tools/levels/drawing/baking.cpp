/*
 * Writes levels as the game's data files: a JSON file for each level, and one table that gives the
 * number of targets of all of them. The JSON is put together as text, with doubled braces for
 * literal ones, and keys from the legend go in as they are.
 */
#include "levels/drawing/baking.h"

#include <fmt/format.h>

#include "levels/drawing/legend.h"
#include "levels/drawing/notation.h"

namespace fp::levels {
namespace {

// The same for each colour on the board, so none is favoured.
constexpr int kColourWeight = 20;
constexpr int kFirstSuffixedLevel = 101;

std::string Entry(std::string_view key, Cell cell, bool isRim) {
  return fmt::format(R"({{"key":"{}","x":{},"y":{},"s":0,"i":{:d}}})", key, cell.row, cell.col,
                     isRim);
}

std::string ToJson(const Level& level) {
  const Board& board = level.board;
  std::vector<std::string> colours, bubbles, covers;
  for (int colour : board.Colours()) {
    colours.push_back(
        fmt::format(R"({{"Key":"{}","P":{}}})", KeyOf({Kind::Plain, colour}), kColourWeight));
  }
  // A random colour is drawn from those already on the board, so these come last.
  Cells cells = board.Filled();
  // Stable, so that both groups keep the order in which Filled gave them.
  std::ranges::stable_partition(cells, [&](Cell cell) { return board[cell].kind != Kind::Random; });
  for (Cell cell : cells) {
    const Piece piece = board[cell];
    // Only the parts of a big elf are flagged with 1. A cover goes to a list of its own, under the
    // same row and column as its bubble.
    bubbles.push_back(Entry(KeyOf(piece), cell, piece.kind == Kind::BigElfPart));
    if (piece.cover != Cover::None) covers.push_back(Entry(EntryOf(piece.cover).key, cell, false));
  }
  // The arguments fill the braces by position, so the two must be changed together. The four
  // buckets go to Gang1, Gang2, Gang4 and Gang5, while Gang3 stays 0.
  return fmt::format(R"({{"BallNumber":{},
"Star":{{"star1":{},"star2":{},"star3":{}}},
"Gang":{{"Gang1":{:d},"Gang2":{:d},"Gang3":0,"Gang4":{:d},"Gang5":{:d}}},
"LevelType":{{"Type":1,"Number":{}}},
"ObjChance":[{}],
"bubble":[{}],
"sub":[{}]}}
)",
                     level.shots, level.stars[0], level.stars[1], level.stars[2], level.buckets[0],
                     level.buckets[1], level.buckets[2], level.buckets[3], board.Targets(),
                     fmt::join(colours, ","), fmt::join(bubbles, ",\n"), fmt::join(covers, ",\n"));
}

}  // namespace

std::string KeyOf(Piece piece) {
  std::string key(EntryOf(piece.kind).key);
  // A star in the legend's key stands for the colour: colour 2 turns it into C. A key without a
  // star ignores the colour.
  std::ranges::replace(key, '*', static_cast<char>('A' + piece.colour));
  return key;
}

// Level 100 goes to Level_100.json, level 101 to Level_101_1.json.
void BakeLevel(const Level& level, const std::string& resources) {
  WriteFile(fmt::format("{}/Data/level/Level_{}{}.json", resources, level.number,
                        level.number >= kFirstSuffixedLevel ? "_1" : ""),
            ToJson(level));
}

void BakeRemarks(const std::vector<Level>& levels, const std::string& resources) {
  std::string table = "id,sRemark\nrow name,elves to free\n";
  for (const Level& level : levels) {
    // The same count as in the level's own JSON; level 12 has the id a12.
    table += fmt::format("a{},{}\n", level.number, level.board.Targets());
  }
  WriteFile(resources + "/Data/GameData/levelTypeAndRemark.csv", table);
}

}  // namespace fp::levels

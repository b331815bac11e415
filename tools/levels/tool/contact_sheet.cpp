/*
 * Lays boards out in lines of ten and draws each cell as a stack of sprites. DrawContactSheet
 * first measures the lines, since a line is as tall as its tallest board and the picture's size
 * must be known before drawing. DrawBoard then places the cells, and LayersOf chooses their
 * sprites.
 */
#include "levels/tool/contact_sheet.h"

#include <algorithm>
#include <map>

#include "engine/render/snapshot.h"
#include "framework/data/bubble_table.h"
#include "levels/drawing/baking.h"

namespace fp::levels {
namespace {

constexpr int kPerLine = 10;
// In pixels.
constexpr float kBubble = 17, kRowPitch = kBubble * 0.866f, kMargin = 14;
constexpr float kBoardWidth = kColumns * kBubble + kMargin;
constexpr Color kGround{0.2f, 0.16f, 0.35f, 1};

// A sprite, and its size in bubbles.
using Layer = std::pair<std::string, float>;

// Bottom layer first: the bubble, then a figure inside it, then the cover.
std::vector<Layer> LayersOf(Piece piece) {
  static const std::map<Kind, Layer> kFigures = {{Kind::Elf, {"Icon/redpig", 0.8f}},
                                                 {Kind::Spider, {"Spider/body", 0.9f}}};
  static const std::map<Cover, const char*> kCoverSprites = {
      {Cover::Cloud, "Cover/1"},      {Cover::Chain, "Cover/2"},    {Cover::Lock, "Cover/3"},
      {Cover::Web, "Cover/4"},        {Cover::Wisp, "Board/orbit"}, {Cover::ShutDoor, "Door/leaf"},
      {Cover::OpenDoor, "Door/frame"}};
  // Draws nothing, because the BigElf cell draws the whole elf, three bubbles wide.
  if (piece.kind == Kind::BigElfPart) return {};
  if (piece.kind == Kind::BigElf) return {{"Elf/globe", 3}, {"Elf/big", 2}};
  // Returns before the table lookup below and uses a fixed sprite.
  if (piece.kind == Kind::Random) return {{"Bubble/29", 1}};

  const int image = DataBubble::Instance().GetInt(KeyOf(piece), BubbleType::img);
  std::vector<Layer> layers = {{"Bubble/" + std::to_string(image), 1}};
  if (kFigures.contains(piece.kind)) layers.push_back(kFigures.at(piece.kind));
  // at() throws for a cover that is not in the map, so a new Cover needs a sprite there.
  if (piece.cover != Cover::None) layers.emplace_back(kCoverSprites.at(piece.cover), 1);
  return layers;
}

void DrawBoard(const Painter& painter, const Board& board, Vec2 topMiddle) {
  for (Cell cell : board.Filled()) {
    // `topMiddle` is the centre line of row 0. X counts half bubbles, and y grows upwards, so
    // lower rows are subtracted.
    const Vec2 centre = topMiddle + Vec2{cell.X() * kBubble / 2, -cell.row * kRowPitch};
    for (const auto& [sprite, size] : LayersOf(board[cell])) {
      const Vec2 half(size * kBubble / 2);
      painter.Draw(Sprite(sprite), {centre - half, centre + half});
    }
  }
}

}  // namespace

Picture DrawContactSheet(std::span<const Level> levels) {
  // Distances down from the picture's top. There is one entry more than there are lines, and the
  // last is the full height: 23 levels give 4 entries.
  std::vector<float> lineTops = {kMargin};
  for (size_t first = 0; first < levels.size(); first += kPerLine) {
    int rows = 0;
    for (size_t i = first; i < std::min(first + kPerLine, levels.size()); ++i) {
      rows = std::max(rows, levels[i].board.Rows());
    }
    // An 11-row line takes 11 row pitches and 28 pixels of margin.
    lineTops.push_back(lineTops.back() + rows * kRowPitch + 2 * kMargin);
  }
  const Rect whole{{0, 0}, {kPerLine * kBoardWidth, std::floor(lineTops.back())}};
  return TakeSnapshot(whole.max.x, whole.max.y, [&](DrawList& list) {
    const Painter painter{&list, {}, whole, kWhite};
    painter.Draw(Sprite::White(), whole, kGround);
    for (size_t i = 0; i < levels.size(); ++i) {
      DrawBoard(painter, levels[i].board,
                {(i % kPerLine + 0.5f) * kBoardWidth, whole.max.y - lineTops[i / kPerLine]});
    }
  });
}

}  // namespace fp::levels

/*
 * Both searches flood outwards from starting cells through the neighbours that GetAround gives,
 * and keep their marks in a local grid, so the board is read but not written. The match search
 * collects what it reaches. The support search works the other way round: it marks what could
 * fall, clears the marks of all that is held, and returns what is left.
 */
#include "board/searches.h"

#include <algorithm>

#include "board/bubble_obj.h"
#include "board/game_manager.h"

namespace fp {
namespace {

// Marks the bubbles for which no hold has been found yet.
using Loose = GameManager::Grid<bool>;

// Clears the mark of the bubbles that hold, and of all that hang from them.
void HoldFrom(const GameManager& board, Loose& loose, bool (*holds)(const BubbleObj&)) {
  std::vector<Point> held;
  const auto hold = [&](Point point) {
    // The exchange lets a cell in once. Empty, busy and removed cells carry no mark, so the hold
    // does not pass through them.
    if (std::exchange(loose[point.X][point.Y], false)) held.push_back(point);
  };
  for (const BubbleObj& bubble : board.BubbleArray) {
    if (holds(bubble)) hold(bubble.point);
  }
  // The list grows while it is walked, hence the index: push_back may move the elements and would
  // invalidate an iterator.
  for (size_t next = 0; next < held.size(); ++next) {
    for (const Point near : GameManager::GetAround(held[next])) hold(near);
  }
}

// Anchors rescue what row 0 has let go of.
void checkFallBubbleGuadian(const GameManager& board, Loose& loose) {
  HoldFrom(board, loose, [](const BubbleObj& b) { return b.iAttributes == attribute::kAnchor; });
}

}  // namespace

// The start cell is taken without looking at its content, so it may be empty or hold another type.
// The result therefore has at least one ring; a start with two matching neighbours and one more
// behind them gives rings of 1, 2 and 1.
std::vector<std::vector<Point>> GetSameBubble(const GameManager& board, Point from, int type) {
  GameManager::Grid<bool> isFind{};
  isFind[from.X][from.Y] = true;
  std::vector<std::vector<Point>> rings{{from}};
  while (true) {
    std::vector<Point> next;
    for (const Point inner : rings.back()) {
      for (const Point outer : GameManager::GetAround(inner)) {
        // A cell is marked before its bubble is tested, so a mismatch is not looked at again
        // either.
        if (std::exchange(isFind[outer.X][outer.Y], true)) continue;
        const Ref<BubbleObj> bubble = board.BubbleAt(outer);
        if (bubble && bubble->bubbleType == type && bubble->GetCanCheckMatch3Remove()) {
          next.push_back(outer);
        }
      }
    }
    if (next.empty()) return rings;
    rings.push_back(std::move(next));
  }
}

std::vector<Point> FindUnsupported(const GameManager& board, const std::vector<Point>& gone) {
  Loose loose{};
  // A bubble that is not idle can neither hold others nor be reported as unsupported.
  for (const BubbleObj& bubble : board.BubbleArray) {
    loose[bubble.point.X][bubble.point.Y] = bubble.IsIdle();
  }
  // Cleared before the holds are sought, so that a removed anchor or a removed bubble of row 0
  // supports nothing.
  for (const Point point : gone) loose[point.X][point.Y] = false;

  HoldFrom(board, loose, [](const BubbleObj& b) { return b.point.X == 0; });
  checkFallBubbleGuadian(board, loose);

  std::vector<Point> unsupported;
  for (const BubbleObj& bubble : board.BubbleArray) {
    if (loose[bubble.point.X][bubble.point.Y]) unsupported.push_back(bubble.point);
  }
  // X is the row, so this sorts from row 0 onwards, and by Y within a row.
  std::ranges::sort(unsupported, {}, [](Point point) { return std::pair(point.X, point.Y); });
  return unsupported;
}

}  // namespace fp

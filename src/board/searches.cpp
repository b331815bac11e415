#include "board/searches.h"

#include <algorithm>

#include "board/bubble_obj.h"
#include "board/game_manager.h"

namespace fp {

std::vector<std::vector<Point>> FindSameBubbles(const GameManager& board, Point from, int type) {
  GameManager::Grid<bool> isFind{};
  isFind[from.X][from.Y] = true;
  std::vector<std::vector<Point>> rings{{from}};
  while (true) {
    std::vector<Point> next;
    for (const Point inner : rings.back()) {
      for (const Point outer : GameManager::GetAround(inner)) {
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
  GameManager::Grid<bool> loose{};
  for (const BubbleObj& bubble : board.BubbleArray) {
    loose[bubble.point.X][bubble.point.Y] = bubble.IsIdle();
  }
  for (const Point point : gone) loose[point.X][point.Y] = false;

  std::vector<Point> held;
  const auto hold = [&](Point point) {
    if (std::exchange(loose[point.X][point.Y], false)) held.push_back(point);
  };
  for (const BubbleObj& bubble : board.BubbleArray) {
    if (bubble.point.X == 0 || bubble.iAttributes == attribute::kAnchor) hold(bubble.point);
  }
  for (size_t next = 0; next < held.size(); ++next) {
    for (const Point near : GameManager::GetAround(held[next])) hold(near);
  }

  std::vector<Point> unsupported;
  for (const BubbleObj& bubble : board.BubbleArray) {
    if (loose[bubble.point.X][bubble.point.Y]) unsupported.push_back(bubble.point);
  }
  std::ranges::sort(unsupported, {}, [](Point point) { return std::pair(point.X, point.Y); });
  return unsupported;
}

}  // namespace fp

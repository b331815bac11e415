// A place in the board's grid.
#pragma once

namespace fp {

struct Point {
  int X = 0;  // the row, from the top
  int Y = 0;  // the column, from the left

  bool operator==(const Point&) const = default;
};

inline constexpr Point kNoPoint{-1, -1};

}  // namespace fp

// The two searches that decide a turn. They change nothing, so they can also tell what a shot would
// do.
#pragma once

#include <vector>

#include "board/point.h"

namespace fp {

class GameManager;

// The cells that a bubble of `type` in the cell `from` joins, ring by ring; the first ring is
// `from`.
std::vector<std::vector<Point>> GetSameBubble(const GameManager& board, Point from, int type);

// The bubbles that hang neither from row 0 nor from an anchor once the cells `gone` are empty, row
// by row.
std::vector<Point> FindUnsupported(const GameManager& board, const std::vector<Point>& gone = {});

}  // namespace fp

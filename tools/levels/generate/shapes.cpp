/*
 * Makes the outlines that motifs are cut to: functions that tell whether the cell at a row and `x`
 * is filled. A maker rolls its proportions once, and the function it returns keeps them, so an
 * outline does not change while a board is filled from it. Most outlines look at `abs(x)` alone
 * and come out symmetric; those marked `Build::Leaning` use the sign of `x` and do not. Several
 * divide by `rows - 1`, so they need at least two rows.
 */
#include "levels/generate/shapes.h"

#include <algorithm>
#include <cmath>

#include "levels/generate/geometry.h"

namespace fp::levels {
namespace {

using std::abs;

Outline Arch(Dice& dice, int rows) {
  const int roof = dice.Range(2, rows / 2), span = dice.OneOf({3, 4, 5});
  // Down to row `roof` the limit is negative and the whole row is filled. Below it the opening
  // reaches 1 from the axis, then 3, and so on up to `span`.
  return [=](int row, int x) { return abs(x) > std::min(span, (row - roof) * 2 - 1); };
}

Outline Arcade(Dice& dice, int rows) {
  const int roof = dice.Range(2, rows / 2 + 1), pier = dice.OneOf({5, 6});
  // `pier` is the middle of an opening on either side, not of a support. The opening starts as a
  // single cell at most in row `roof` and is full width two rows further down.
  return
      [=](int row, int x) { return abs(abs(x) - pier) > std::min(2, row - roof) - (row < roof); };
}

Outline Columns(Dice& dice, int rows) {
  const int axis = dice.OneOf({5, 6});
  const bool hasFeet = dice.Chance(0.5f);
  return [=](int row, int x) {
    const bool isWide = row < 2 || (hasFeet && row >= rows - 2);
    return abs(abs(x) - axis) <= (isWide ? 4 : 2);
  };
}

Outline Icicles(Dice& dice, int rows) {
  const int half = dice.OneOf({3, 4, 5}), shift = dice.OneOf({0, half});
  // The zigzag is scaled so that up to five rows are missing between tips. A shift of 0 puts a
  // full-length tip on the axis, a shift of `half` puts the deepest gap there.
  return [=](int row, int x) { return row < rows - Zigzag(abs(x) + shift, half) * 5 / half; };
}

Outline Diamond(Dice& dice, int rows) {
  const int middle = Middle(rows), waist = dice.OneOf({8, 10}), eye = dice.OneOf({-1, -1, 0, 2});
  return [=](int row, int x) {
    const int away = abs(row - middle);
    // An `eye` of -1 cuts nothing, 0 takes out the one cell in the centre, and 2 also takes cells
    // up to two rows above and below it.
    return abs(x) + away * 3 / 2 <= waist && abs(x) + away > eye;
  };
}

Outline TwinDiamonds(Dice& dice, int rows) {
  // An odd row has cells at odd `x`, so `| 1` makes sure that there is one at 5 for the centre: 10
  // rows give row 5, and so do 12.
  const int middle = (rows / 2 - 1) | 1, axis = 5, reach = dice.OneOf({4, 6});
  return [=](int row, int x) { return abs(abs(x) - axis) + abs(row - middle) <= reach; };
}

Outline Spindle(Dice& dice, int rows) {
  const int waist = dice.OneOf({2, 3, 4});
  return [=](int row, int x) { return abs(x) <= waist + abs(2 * row - rows + 1); };
}

Outline Funnel(Dice& dice, int rows) {
  const int tip = dice.OneOf({1, 2, 3});
  return [=](int row, int x) { return abs(x) <= tip + (rows - 1 - row) * 10 / (rows - 1); };
}

Outline Pyramid(Dice& dice, int rows) {
  const int tip = dice.OneOf({2, 4}), door = dice.OneOf({0, 3, 4});
  // The door is cut from the bottom up and narrows by one per row. With `door` at 3 the last row
  // is open where `abs(x)` is below 3, the row above where it is below 2.
  return [=](int row, int x) { return abs(x) <= tip + row && abs(x) >= row - rows + door + 1; };
}

Outline Wings(Dice& dice, int rows) {
  const int thickness = dice.OneOf({4, 5});
  const bool raised = dice.Chance(0.5f);
  return [=](int row, int x) {
    // At `abs(x)` 10 the lowered wing starts at `rows - thickness` and so ends exactly in the last
    // row. A raised one has its low point on the axis instead.
    const int top = (raised ? 10 - abs(x) : abs(x)) * (rows - thickness) / 10;
    return row >= top && row < top + thickness;
  };
}

Outline Ring(Dice& dice, int rows) {
  const int middle = Middle(rows), hole = dice.OneOf({1, 2});
  const bool hasPendant = hole == 2 && dice.Chance(0.6f);
  return [=](int row, int x) {
    const int steps = Steps(row, x, middle, 0);
    return steps <= hole + 3 && (steps > hole || (hasPendant && row <= middle && abs(x) <= 1));
  };
}

Outline Lattice(Dice& dice, int) {
  const int period = 3, shift = dice.Range(0, period);
  return [=](int row, int x) {
    // Keeps every third diagonal in both directions. The 20 is taken back as 10 after halving, and
    // three periods are added so that the remainder is not taken of a negative number: row 0 at
    // -10 gives 5 + shift - 10 + 9, at least 4.
    return ((row + x + 20) / 2 + shift - 10 + 3 * period) % period == 0 ||
           ((row - x + 20) / 2 + shift - 10 + 3 * period) % period == 0;
  };
}

Outline Windows(Dice& dice, int rows) {
  const int middle = (rows / 2 - 1) | 1, size = dice.OneOf({1, 2});
  return [=](int row, int x) {
    return abs(abs(x) - 5) + abs(row - middle) > 2 || abs(row - middle) > size;
  };
}

Outline Braid(Dice& dice, int) {
  const int swing = dice.OneOf({4, 5, 6}), phase = dice.OneOf({0, swing});
  return [=](int row, int x) { return abs(abs(x) - 2 - Zigzag(row + phase, swing)) <= 2; };
}

Outline Ladder(Dice& dice, int) {
  const int rail = dice.OneOf({6, 8}), gap = dice.OneOf({3, 4});
  return [=](int row, int x) {
    // Rungs are two rows thick for either gap: `row % 3 < 2` leaves one open row between them,
    // `row % 4 < 2` leaves two.
    return abs(x) <= rail + 2 && (abs(x) >= rail - 1 || row % gap < gap - 2 + (gap == 3));
  };
}

Outline Pagoda(Dice& dice, int) {
  const int storey = dice.OneOf({3, 4}), eaves = dice.OneOf({8, 10});
  return [=](int row, int x) { return abs(x) <= eaves - (storey - 1 - row % storey) * 2; };
}

Outline Islands(Dice& dice, int rows) {
  const bool centreLow = dice.Chance(0.5f);
  const int low = (rows - 3) / 2 * 2, sideRow = centreLow ? 1 : low - 1,
            midRow = centreLow ? low : 2;
  return [=](int row, int x) {
    // The last two conditions are cords that tie the islands to the top row; without them the low
    // ones would hang in mid-air.
    return Steps(row, x, midRow, 0) <= 2 || Steps(row, abs(x), sideRow, 7) <= 1 ||
           (abs(x) >= 6 && abs(x) <= 8 && row < sideRow) || (abs(x) <= 1 && row < midRow);
  };
}

Outline Trident(Dice& dice, int rows) {
  const int bar = dice.OneOf({2, 3}), shorter = dice.OneOf({-2, 2});
  return [=](int row, int x) {
    return row < bar || (abs(x) <= 2 && row < rows + shorter) ||
           (abs(x) >= 7 && row < rows - shorter);
  };
}

Outline Cross(Dice& dice, int rows) {
  const int width = dice.OneOf({2, 3});
  return [=](int row, int x) { return abs(abs(x) - abs(2 * row - rows + 1)) <= width + 1; };
}

Outline Curtain(Dice& dice, int rows) {
  const int period = dice.OneOf({4, 5, 10});
  return [=](int row, int x) { return row < rows - Zigzag(x, period) * 3 / period; };
}

Outline Serpent(Dice& dice, int) {
  const int side = dice.OneOf({-1, 1}), swing = dice.OneOf({4, 5});
  return [=](int row, int x) { return abs(side * x - 2 * Zigzag(row, swing) + swing) <= 5; };
}

Outline Staircase(Dice& dice, int rows) {
  const int side = dice.OneOf({-1, 1});
  // `row / 2` comes first, which makes each step two rows deep. With 9 rows the middle of the
  // steps moves through -6, -3, 0, 3 and 6.
  return [=](int row, int x) { return abs(side * x + 6 - row / 2 * 24 / (rows - 1)) <= 6; };
}

// One arm that winds outwards.
Outline Spiral(Dice& dice, int rows) {
  const int side = dice.OneOf({-1, 1}), middle = Middle(rows);
  return [=](int row, int x) {
    const float across = side * x * 0.5f, down = (row - middle) * 0.866f;
    const float radius = std::hypot(across, down);
    // The arm moves out by 2.7 cells per turn and fills 0.62 of that. Where `atan2` jumps from
    // half a turn to minus half, the sum changes by a whole 1, which `fmod` drops, so there is no
    // seam. The added 1 keeps the sum positive.
    const float winding = radius / 2.7f + std::atan2(across, down) / 6.2832f + 1;
    return radius < 5.3f && (radius < 1.1f || std::fmod(winding, 1.f) < 0.62f);
  };
}

Outline Tapestry(Dice& dice, int) {
  const int fringe = dice.OneOf({0, 2, 3});
  return [=](int row, int x) { return abs(x) <= 10 - Zigzag(row, 2) * fringe / 2; };
}

Outline Barrel(Dice& dice, int rows) {
  const int rim = dice.OneOf({6, 7});
  return [=](int row, int x) { return abs(x) <= rim + std::min(row, rows - 1 - row) * 2; };
}

Outline Keyhole(Dice& dice, int rows) {
  const int middle = Middle(rows), slot = dice.OneOf({-1, 1});
  return [=](int row, int x) {
    return Steps(row, x, middle, 0) > 1 && (row < middle || abs(x) > slot);
  };
}

constexpr Shape kShapes[] = {
    {"Arch", Arch, Build::Broad},         {"Arcade", Arcade, Build::Broad},
    {"Columns", Columns, Build::Slender}, {"Icicles", Icicles, Build::Broad},
    {"Diamond", Diamond, Build::Slender}, {"Twin diamonds", TwinDiamonds, Build::Slender},
    {"Spindle", Spindle, Build::Slender}, {"Funnel", Funnel, Build::Slender},
    {"Pyramid", Pyramid, Build::Slender}, {"Wings", Wings, Build::Slender},
    {"Ring", Ring, Build::Slender},       {"Lattice", Lattice, Build::Slender},
    {"Windows", Windows, Build::Broad},   {"Braid", Braid, Build::Slender},
    {"Ladder", Ladder, Build::Slender},   {"Pagoda", Pagoda, Build::Broad},
    {"Islands", Islands, Build::Slender}, {"Trident", Trident, Build::Slender},
    {"Cross", Cross, Build::Slender},     {"Curtain", Curtain, Build::Broad},
    {"Tapestry", Tapestry, Build::Broad}, {"Barrel", Barrel, Build::Broad},
    {"Keyhole", Keyhole, Build::Broad},   {"Serpent", Serpent, Build::Leaning},
    {"Spiral", Spiral, Build::Leaning},   {"Staircase", Staircase, Build::Leaning},
};

}  // namespace

std::span<const Shape> Shapes() { return kShapes; }

Outline CutTrim(Dice& dice) {
  const int width = dice.OneOf({8, 10, 10, 10}), notch = dice.OneOf({0, 3, 5, 7});
  // Row 0 keeps its full width without a notch. Further down a notch takes cells from every other
  // row only, since odd `x` occurs in odd rows and even `x` in even ones.
  return [=](int row, int x) { return abs(x) <= width && (row == 0 || abs(x) != notch); };
}

}  // namespace fp::levels

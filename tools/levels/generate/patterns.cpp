/*
 * Makes functions that give each cell the number of its colour zone. A maker rolls its choices
 * once and stores them in the function it returns, so the same cell gets the same number however
 * often it is asked. `PickPattern` rolls the size first, then the maker, which may roll further.
 */
#include "levels/generate/patterns.h"

#include "levels/generate/geometry.h"

namespace fp::levels {
namespace {

using std::abs;

// Rounds down, for the small negative numbers that patterns meet too.
int Band(int n, int width) { return (n + 60 * width) / width; }
// Pairs stay distinct as long as `b` is between 0 and 999. `Band` helps by lifting negatives: with
// width 2, -1 gives 59, and 0 and 1 give 60.
int Tile(int a, int b) { return a * 1000 + b; }

Pattern Chevrons(Dice& dice, int, int size) {
  const int way = dice.OneOf({-1, 1}), width = size > 2 ? 2 : 1, joint = dice.OneOf({4, 5, 6});
  return [=](int row, int x) { return Tile(abs(x) > joint, Band(row + way * abs(x), 2 * width)); };
}

Pattern Waves(Dice& dice, int, int size) {
  const int period = dice.OneOf({3, 5}), length = 2 * size + 1;
  return [=](int row, int x) {
    return Tile(Band(row - Zigzag(x, period) / 2, 2), (abs(x) + size) / length);
  };
}

Pattern Argyle(Dice& dice, int, int size) {
  const int shift = dice.Range(0, size);
  return [=](int row, int x) {
    return Tile(Band((row + abs(x)) / 2 + shift, size), Band((row - abs(x)) / 2 + shift, size));
  };
}

Pattern Bricks(Dice&, int, int size) {
  return
      [=](int row, int x) { return Tile(row / 2, Band(abs(x) + (row / 2 % 2) * size, 2 * size)); };
}

Pattern Ribbons(Dice& dice, int, int size) {
  const int length = size + dice.Range(1, 3);
  return [=](int row, int x) {
    const int strip = (abs(x) + 1) / 3;
    return Tile(strip, (row + strip % 2 * length / 2) / length);
  };
}

Pattern Rosette(Dice& dice, int rows, int size) {
  const int middle = dice.OneOf({0, Middle(rows), Middle(rows)});
  return [=](int row, int x) {
    const int steps = Steps(row, x, middle, 0), down = row - middle;
    const int sector = abs(x) > abs(down) ? (size > 2 ? 1 : 3 + (down > 0)) : down > 0 ? 2 : 0;
    return steps <= 1 ? 0 : Tile(steps, sector);
  };
}

// Each cell takes after the nearest centre of a staggered grid, which makes round patches.
Pattern Honeycomb(Dice& dice, int rows, int size) {
  const int across = size > 2 ? 4 : 3, down = size > 2 ? 3 : 2, shift = dice.Range(0, 2);
  return [=](int row, int x) {
    int nearest = 0, least = 1000;
    for (int j = 0; j * down <= rows; ++j) {
      for (int i = (j + shift) % 2; i * across <= 12; i += 2) {
        // Weighting rows by 3 gives true distances on the staggered grid. A neighbour in the same
        // row is 2 half cells away, which makes 4, and one in the next row makes 1 + 3, also 4.
        const int dx = abs(x) - i * across, dy = row - j * down;
        if (const int distance = dx * dx + 3 * dy * dy; distance < least) {
          least = distance;
          nearest = Tile(j, i);
        }
      }
    }
    return nearest;
  };
}

// Triangles that point up and down in turn.
Pattern Pennants(Dice&, int, int size) {
  return [=](int row, int x) {
    const int within = row % size;
    // Each sum goes up by one at every slanted edge. With size 2, row 0 at 0 and row 1 at 1 and -1
    // all get 60 + 59, a triangle that points up, while row 0 at 2 gets 60 + 60 and starts the
    // next.
    return Tile(row / size, Band(abs(x) + within, 2 * size) + Band(abs(x) - within - 1, 2 * size));
  };
}

Pattern Diagonals(Dice& dice, int, int size) {
  const int way = dice.OneOf({-1, 1});
  return [=](int row, int x) { return Tile(row / (size + 1), Band(row + way * x, 4)); };
}

Pattern Herringbone(Dice& dice, int, int size) {
  const int way = dice.OneOf({-1, 1});
  return [=](int row, int x) { return Band(Zigzag(row, size + 1) + way * x, 2 * (size - 1)); };
}

using PatternMaker = Pattern (*)(Dice&, int rows, int size);
// These must treat `x` and `-x` alike, as they are used on symmetric outlines. `Argyle` is listed
// twice to come up more often.
constexpr PatternMaker kSymmetric[] = {Chevrons, Waves,   Argyle,    Argyle,  Bricks,
                                       Ribbons,  Rosette, Honeycomb, Pennants};
constexpr PatternMaker kLeaning[] = {Diagonals, Herringbone};

}  // namespace

Pattern PickPattern(Dice& dice, int rows, float intricacy, bool mayLean) {
  // Sizes must not go below 2: `Herringbone` divides by 2 * (size - 1).
  const int size = dice.Chance(intricacy) ? 2 : 3;
  return (mayLean && dice.Chance(0.6f) ? dice.Pick(kLeaning) : dice.Pick(kSymmetric))(dice, rows,
                                                                                      size);
}

}  // namespace fp::levels

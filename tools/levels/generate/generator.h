// Makes the levels that are not drawn by hand. A level follows from its number and its roll alone,
// so any one can be rolled again without touching the others.
#pragma once

#include "levels/drawing/level.h"
#include "levels/generate/motif.h"

namespace fp::levels {

class Generator {
 public:
  explicit Generator(std::vector<Figure> figures) : figures_(std::move(figures)) {}

  // The first sound board after roll `after`. Its shots and stars are guesses until calibrated.
  Level Generate(int number, int after = 0) const;

 private:
  std::vector<Figure> figures_;
};

}  // namespace fp::levels

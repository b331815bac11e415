// flinderpop-bake-levels DRAWINGS RESOURCES: bakes a folder of level drawings.
#include <fmt/core.h>

#include "levels/drawing/baking.h"
#include "levels/drawing/notation.h"

int main(int argc, char** argv) try {
  using namespace fp::levels;
  if (argc != 3) throw std::invalid_argument("usage: flinderpop-bake-levels DRAWINGS RESOURCES");
  for (const Level& level : LoadLevels(argv[1])) BakeLevel(level, argv[2]);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}

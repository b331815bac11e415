// The generator's chance. It draws the same numbers on every machine.
#pragma once

#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/random.h"

namespace fp::levels {

class Dice : public RandomStream {
 public:
  using RandomStream::RandomStream;

  bool Chance(float probability) { return Between(0, 1) < probability; }
  int OneOf(std::initializer_list<int> values) { return values.begin()[Range(0, values.size())]; }

  template <class Items>
  auto Pick(const Items& items) {
    return std::begin(items)[Range(0, std::ssize(items))];
  }

  template <class Item>
  void Shuffle(std::vector<Item>& items) {
    for (int i = std::ssize(items); i > 1; --i) std::swap(items[i - 1], items[Range(0, i)]);
  }

  // The item that scores highest after up to one point of luck. A negative score rules it out.
  template <class Item, class Score>
  std::optional<Item> Best(const std::vector<Item>& items, Score score) {
    std::optional<Item> best;
    float highest = -1;
    for (const Item& item : items) {
      const float merit = score(item);
      if (merit < 0) continue;
      if (const float lucky = merit + Between(0, 1); lucky > highest) {
        highest = lucky;
        best = item;
      }
    }
    return best;
  }
};

}  // namespace fp::levels

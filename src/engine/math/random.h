// The game's one source of chance. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/vector.h"

namespace fp {

// A stream of random numbers of its own, for whatever must not disturb the game's.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : state_(seed) {}

  uint64_t Bits();
  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Between(float min, float max);

 private:
  uint64_t state_;
};

class Random {
 public:
  static void Seed(uint64_t seed);
  // From `min` up to but not including `max`; `min` when the range is empty.
  static int Range(int min, int max);
  static float Between(float min, float max);
  // One of the items, of which there must be some.
  template <class Items>
  static const auto& Pick(const Items& items) {
    return items[Range(0, static_cast<int>(items.size()))];
  }
  static Vec3 InsideUnitSphere();
  // A unique identifier in the usual 8-4-4-4-12 form.
  static std::string Uuid();
};

}  // namespace fp

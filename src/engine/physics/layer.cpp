/*
 * Gives each layer name one of 16 bits and records in a matrix which layers meet. Names and matrix
 * are shared by the whole program.
 */
#include "engine/physics/layer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace fp {
namespace {

constexpr int kLayerCount = 16;

// For each layer, the layers it meets.
constinit std::array<uint16_t, kLayerCount> matrix{1};

}  // namespace

Layers::Layers(std::string_view name) {
  static std::vector<std::string> names{"Default"};
  const auto index = std::ranges::find(names, name) - names.begin();
  // Known names have an index of at most 15. An unknown one gets the number of names so far, and
  // 16 would have no bit.
  if (index == kLayerCount) throw std::length_error("Too many physics layers");
  if (index == std::ssize(names)) names.emplace_back(name);
  bits_ = 1 << index;
}

void Layers::Meet(Layers others) const {
  for (int index = 0; index < kLayerCount; ++index) {
    // Both directions are written, so the matrix stays symmetric: if bit 1 meets bit 2, matrix[1]
    // gains 4 and matrix[2] gains 2.
    if (bits_ >> index & 1) matrix[index] |= others.bits_;
    if (others.bits_ >> index & 1) matrix[index] |= bits_;
  }
}

Layers Layers::Met() const {
  uint16_t met = 0;
  for (int index = 0; index < kLayerCount; ++index) {
    if (bits_ >> index & 1) met |= matrix[index];
  }
  return FromBits(met);
}

Layers Layers::FromBits(uint16_t bits) {
  Layers layers;
  layers.bits_ = bits;
  return layers;
}

}  // namespace fp

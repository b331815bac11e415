// Narrowing that cannot wrap round.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fp {

// The int nearest to `value`.
constexpr int Saturate(int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace fp

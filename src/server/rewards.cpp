#include "server/rewards.h"

#include <algorithm>

namespace fp::server {
namespace {

struct Tier {
  int64_t last_index;
  int64_t cents;
};

constexpr Tier kLevelTiers[] = {{2, 120}, {9, 60}, {29, 30}, {99, 15}, {kHighestProgressIndex, 5}};
constexpr int64_t kNewcomerCents = 300;

// In India a hundredth is 10 points instead of 200, and every amount is five times as large.
int64_t Points(int64_t cents, std::string_view country) {
  return country == "in" ? cents * 5 * 10 : cents * 200;
}

}  // namespace

int64_t LevelReward(int64_t progress_index, std::string_view country) {
  const Tier* tier = std::ranges::lower_bound(kLevelTiers, progress_index, {}, &Tier::last_index);
  // A few cents on top keep neighbouring levels from all paying the same.
  const int64_t cents = tier->cents + progress_index * 3 % 7;
  const bool in_mystery_box = (progress_index + 1) % 3 == 0;
  return Points(in_mystery_box ? 2 * cents : cents, country);
}

int64_t NewcomerReward(std::string_view country) { return Points(kNewcomerCents, country); }

}  // namespace fp::server

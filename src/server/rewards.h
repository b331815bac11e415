// What the local platform pays, in points. It is all play money.
#pragma once

#include <cstdint>
#include <string_view>

namespace fp::server {

// The game's largest honest request, the seventh day of the sign-in, is a fifth of this.
constexpr int64_t kLargestCashReward = 1'000'000;
constexpr int64_t kHighestProgressIndex = 9'999;

// `progress_index` is one less than the number of the level won.
int64_t LevelReward(int64_t progress_index, std::string_view country);
int64_t NewcomerReward(std::string_view country);

}  // namespace fp::server

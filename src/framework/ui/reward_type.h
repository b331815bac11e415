// One entry of a list of rewards, and what its code stands for.
#pragma once

#include <string>
#include <string_view>

namespace fp {

struct RewardType {
  static constexpr int kLives = 1;
  static constexpr int kGold = 2;
  static constexpr int kFirstProp = 3;  // the six props follow in their order
  // Unlimited lives, by the time that one unit lasts. Higher codes last an hour too.
  static constexpr int kUnlimitedHour = 9;
  static constexpr int kUnlimitedHalfHour = 10;
  static constexpr int kUnlimitedTwoHours = 11;

  RewardType() = default;
  RewardType(int type, float num) : type(type), num(num) {}

  bool IsProp() const { return type >= kFirstProp && type < kUnlimitedHour; }
  bool IsUnlimitedLives() const { return type >= kUnlimitedHour; }
  // Adds it to the player's store, or pays it when it is owed. A code below 1 stands for nothing.
  void Credit() const;
  void AddToStore() const;

  int type = 0;
  float num = 0;
  // Its number among the owed rewards, kOwedBefore when a grant before it owed it already, or 0.
  int owed = 0;
  static constexpr int kOwedBefore = -1;
};

// The path of the sprite for a reward code from 1 up, and for a prop from 0 to 5.
std::string_view RewardIcon(int code);
inline std::string_view PropIcon(int prop) { return RewardIcon(RewardType::kFirstProp + prop); }

struct RewardVideoStatus {
  RewardVideoStatus(int isSuccess, std::string channel)
      : isSuccess(isSuccess), channel(std::move(channel)) {}

  int isSuccess;
  std::string channel;
};

}  // namespace fp

// The records that travel to the host as JSON texts, with their fields in this order.
#pragma once

#include <string>

namespace fp {

struct VideoChannel {
  std::string channel;
  std::string ToJson() const;
};

struct InterInfo {
  std::string channel;
  std::string ToJson() const;
};

struct AdInfo {
  int status;
  std::string channel;
  std::string ToJson() const;
};

struct LevelReward {
  int rewardCashAmount;
  int level;
  std::string channel;
  std::string ToJson() const;
};

struct BoxReward {
  int level;
  std::string channel;
  std::string ToJson() const;
};

}  // namespace fp

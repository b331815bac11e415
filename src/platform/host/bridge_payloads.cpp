/*
 * Each ToJson hands its members to CompactText as pairs of name and value. The names are literals,
 * so renaming a C++ member leaves the JSON as it was, while editing a literal changes what the
 * host receives.
 */
#include "platform/host/bridge_payloads.h"

#include <nlohmann/json.hpp>

#include "platform/client/json_fields.h"

namespace fp {

std::string VideoChannel::ToJson() const { return CompactText({{"channel", channel}}); }

std::string InterInfo::ToJson() const { return CompactText({{"channel", channel}}); }

std::string AdInfo::ToJson() const {
  return CompactText({{"status", status}, {"channel", channel}});
}

std::string LevelReward::ToJson() const {
  return CompactText(
      {{"rewardCashAmount", rewardCashAmount}, {"level", level}, {"channel", channel}});
}

std::string BoxReward::ToJson() const {
  return CompactText({{"level", level}, {"channel", channel}});
}

}  // namespace fp

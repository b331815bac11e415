// One player's device against the platform: it logs in now and then, reads its balance and claims
// cash and level rewards, as the game does, and notes how each request went.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/client/platform_settings.h"

namespace fp::platform_bench {

using Moment = std::chrono::steady_clock::time_point;

struct Tally {
  std::vector<std::pair<double, double>> answers;  // Seconds since the start, latency in ms.
  int64_t errors = 0;
  std::string first_error;
  int64_t granted = 0;  // Points that answers said were paid.
};

class LoadClient {
 public:
  LoadClient(const PlatformSettings& settings, std::string device);

  void Run(Moment start, Moment until, Tally& tally);
  // The balance that the platform reads from its ledger, or -1 when it does not answer.
  int64_t Balance();

 private:
  using Fields = std::vector<std::pair<std::string, std::string>>;
  struct Answer {
    int status = 0;
    std::string body;
  };

  Answer Send(bool post, const std::string& path, Fields own, bool login);
  bool LogIn();

  std::string address_;
  PlatformSettings::Credentials credentials_;
  std::string device_, token_, key_;
  int64_t next_level_ = 0;
};

}  // namespace fp::platform_bench

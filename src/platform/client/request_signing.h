// How a request to the platform is addressed and signed. It keeps no state, so the host can log in
// with it from a thread of its own.
#pragma once

#include <string>

#include "engine/net/http_message.h"

namespace fp {

class TambrelAppUtility {
 public:
  // Whole Unix seconds.
  static std::string CreateTimeStamp();
};

// A base address and the Basic authentication that goes with it.
struct PlatformClient {
  std::string baseUrl, user, password;
};

// Who is asking.
struct PlatformIdentity {
  std::string token, macKey;
  std::string deviceId, shumeiDeviceId, appChannel, appVersion, country;
};

// A login has no token to sign with yet: its key is made from the Basic credentials.
enum class Signing { Normal, Login };

// The calls that the host makes too.
inline constexpr char kLoginPath[] = "tokens/device";
inline constexpr char kCashRewardPath[] = "ad/receive_screen_reward";
inline constexpr char kBalancePath[] = "bonus_cash/balance";

inline HttpParameters CashRewardParameters(int points) {
  return {{"reward_type", "cash"}, {"reward_amount", std::to_string(points)}};
}

HttpRequest SignedRequest(const PlatformClient& client, const PlatformIdentity& identity,
                          Signing signing, const std::string& path, const HttpParameters& own);

}  // namespace fp

// The account environment that the host hands over. Main thread only.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/net/encoding.h"

namespace fp {

class TambrelAppEnvironment {
 public:
  static constexpr char kDefaultAppVersion[] = "1.2.0";
  static constexpr char kDefaultAppChannel[] = "googleplay_lite_us_zorpaki";
  static constexpr char kDefaultPackageId[] = "engine.tambrel.stivelmorn.zorpaKi";

  // Throws when the message has no "environment" object; "fake" is applied even then.
  static void SetUserInfo(const nlohmann::json& userInfo);

  // "cn", "in" or "us".
  static std::string GetRealCountry();

  static inline bool isFake = true;  // every cash feature is hidden
  static inline bool isOversea = true;
  static inline std::string country = "cn";
  static inline std::string environment = "debug";
  static inline std::string deviceId = NewRandomIdentifier();
  static inline std::string shumeiDeviceId = NewRandomIdentifier();
  static inline std::string appVersion = kDefaultAppVersion;
  static inline std::string appChannel = kDefaultAppChannel;
  // These two are secrets: never stored, never logged.
  static inline std::string token;
  static inline std::string macKey;
  static inline std::string packageId = kDefaultPackageId;
};

}  // namespace fp

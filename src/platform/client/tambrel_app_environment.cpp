/*
 * Copies the host's user info into the static fields that requests and currency rules read, and
 * narrows the country to three codes. Members that are missing get defaults, not the values held
 * before.
 */
#include "platform/client/tambrel_app_environment.h"

#include <nlohmann/json.hpp>

#include "framework/core/strings.h"
#include "platform/client/json_fields.h"

namespace fp {

void TambrelAppEnvironment::SetUserInfo(const nlohmann::json& userInfo) {
  isFake = BoolField(userInfo, "fake").value_or(true);

  const auto found = userInfo.find("environment");
  if (found == userInfo.end() || !found->is_object()) {
    throw std::runtime_error("The user info has no \"environment\" object");
  }
  const auto text = [&](const char* key, const std::string& fallback) {
    return TextField(*found, key).value_or(fallback);
  };
  isOversea = BoolField(*found, "isOversea").value_or(true);
  country = ToLower(text("deviceCountry", "cn"));
  // GetRealCountry reads isOversea and country, so both must be set by now. Overseas, "DE" becomes
  // "de" and then "us".
  country = GetRealCountry();
  environment = text("env", "debug");
  // Without an id in the message, each call makes a new random one, so the device id does not stay
  // the same.
  deviceId = text("deviceId", NewRandomIdentifier());
  shumeiDeviceId = text("shumeiDeviceId", NewRandomIdentifier());
  appVersion = text("appVersion", kDefaultAppVersion);
  appChannel = text("appChannel", kDefaultAppChannel);
  // A message without these clears the token and key held so far, even those a login stored.
  token = text("token", "");
  macKey = text("mac", "");
  packageId = text("packageId", kDefaultPackageId);
}

std::string TambrelAppEnvironment::GetRealCountry() {
  if (!isOversea) return "cn";
  return country == "in" ? "in" : "us";
}

}  // namespace fp

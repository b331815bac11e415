/*
 * Holds the platform's addresses and credentials, converts them from and to JSON text, and picks
 * the ones that fit an environment and a country. Current hands out one shared, changeable object
 * whose strings are empty until something is assigned to it. AddressFor and CredentialsFor return
 * references into the object, so a later assignment shows through them.
 */
#include "platform/client/platform_settings.h"

#include <nlohmann/json.hpp>

#include "platform/client/json_fields.h"

namespace fp {

PlatformSettings& PlatformSettings::Current() {
  static PlatformSettings settings;
  return settings;
}

// A missing section makes `at` throw the JSON library's own exception, while a missing text throws
// std::runtime_error; std::exception covers both. Nothing is returned half filled.
PlatformSettings PlatformSettings::FromJson(const std::string& text) {
  const nlohmann::json file = ParseObject(text, "The platform settings file");
  const auto addresses = [&](const char* environment) -> Addresses {
    const nlohmann::json& pair = file.at("addresses").at(environment);
    return {RequiredText(pair, "china"), RequiredText(pair, "overseas")};
  };
  const auto credentials = [&](const char* kind) -> Credentials {
    return {RequiredText(file.at(kind), "user"), RequiredText(file.at(kind), "password")};
  };
  // The order must match the members' declaration, because a swap of two pairs of the same type
  // would still compile. "debug" names two things here: a pair of addresses under "addresses" and
  // a pair of credentials at the top level.
  return {addresses("production"), addresses("staging"), addresses("debug"), credentials("debug"),
          credentials("release")};
}

std::string PlatformSettings::ToJson() const {
  const auto addresses = [](const Addresses& pair) {
    // The library makes an object, not an array, of a list whose entries are all pairs that start
    // with a string.
    return nlohmann::ordered_json{{"china", pair.china}, {"overseas", pair.overseas}};
  };
  const auto credentials = [](const Credentials& pair) {
    return nlohmann::ordered_json{{"user", pair.user}, {"password", pair.password}};
  };
  return nlohmann::ordered_json{{"addresses",
                                 {{"production", addresses(production)},
                                  {"staging", addresses(staging)},
                                  {"debug", addresses(debug)}}},
                                {"debug", credentials(debugCredentials)},
                                {"release", credentials(releaseCredentials)}}
      .dump(2);
}

const std::string& PlatformSettings::AddressFor(const std::string& environment,
                                                const std::string& country) const {
  const Addresses& addresses = environment == "production" ? production
                               : environment == "staging"  ? staging
                                                           : debug;
  return country == "cn" ? addresses.china : addresses.overseas;
}

const PlatformSettings::Credentials& PlatformSettings::CredentialsFor(
    const std::string& environment) const {
  // Only "debug" itself gets the debug credentials, so "staging" goes with the release ones.
  return environment == "debug" ? debugCredentials : releaseCredentials;
}

}  // namespace fp

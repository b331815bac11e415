// Where the reward platform is and how to be let in. Whoever starts the game supplies them.
#pragma once

#include <string>

namespace fp {

struct PlatformSettings {
  struct Addresses {
    std::string china, overseas;
  };
  struct Credentials {
    std::string user, password;
  };

  static PlatformSettings& Current();
  // Throws when the text is not of the form that docs/platform.md gives.
  static PlatformSettings FromJson(const std::string& text);
  // The same form, which FromJson reads back.
  std::string ToJson() const;

  // An unknown environment has the debug address but the release credentials.
  const std::string& AddressFor(const std::string& environment, const std::string& country) const;
  const Credentials& CredentialsFor(const std::string& environment) const;

  Addresses production, staging, debug;
  Credentials debugCredentials, releaseCredentials;
};

}  // namespace fp

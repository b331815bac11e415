// The host's own dealings with the reward platform. Every call blocks until the platform answers or
// the time is up, so they all belong on a thread that nobody waits for.
#pragma once

#include <optional>
#include <string>

#include "platform/client/request_signing.h"

namespace fp {

class HostAccount {
 public:
  // The device id is made once and kept in the data folder.
  HostAccount(const std::string& country, bool fake);

  bool IsLoggedIn() const { return !identity_.token.empty(); }
  void LogIn();
  // The text of NativeSetUserInfo; its token is empty until a login has succeeded.
  std::string UserInfoText() const;

  // In points. Each gives the balance, or nothing when the platform does not.
  std::optional<int64_t> Grant(int points) const;
  std::optional<int64_t> Balance() const;

 private:
  template <class Read>
  auto Ask(HttpMethod method, Signing signing, const std::string& path, const HttpParameters& own,
           Read read) const;

  PlatformClient client_;
  PlatformIdentity identity_;
  bool fake_;
};

}  // namespace fp

// Tells the game where its reward platform is, and runs the local one unless another is named.
#pragma once

#include <memory>
#include <string>

#include "platform/client/platform_settings.h"
#include "server/local_platform.h"

namespace fp {

struct StartedPlatform {
  std::unique_ptr<server::LocalPlatform> server;
  // Its addresses and the fresh credentials that it lets in.
  PlatformSettings settings;
};

// Serves the ledger on a loopback port, a free one when `port` is 0. Throws when it cannot.
StartedPlatform StartLocalPlatform(const std::string& ledgerFile, int port = 0);

// With a settings file, or when the local platform cannot start, there is no server to return.
// Throws when the settings file cannot be used.
std::unique_ptr<server::LocalPlatform> SetUpRewardPlatform(const std::string& settingsFile);

}  // namespace fp

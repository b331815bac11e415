/*
 * Decides which reward platform the game talks to and publishes it in PlatformSettings::Current().
 * A settings file replaces the current settings outright; otherwise a local server is started and
 * its address and credentials are published. The caller owns the returned server and must keep it
 * for as long as the game needs it.
 */
#include "desktop/reward_platform.h"

#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "platform/client/platform_settings.h"
#include "server/crypto.h"

namespace fp {
namespace {

void ReadSettings(const std::string& file) try {
  PlatformSettings::Current() = PlatformSettings::FromJson(Files::Read(file));
} catch (const std::exception& error) {
  // Rethrown with the option and the file in front, so that the one line the player sees names the
  // culprit.
  throw std::runtime_error(fmt::format("--platform {}: {}", file, error.what()));
}

}  // namespace

StartedPlatform StartLocalPlatform(const std::string& ledgerFile, int port) {
  // The secrets are new at each start, so clients must take them from the returned settings.
  const server::Credentials debug{"debug", server::RandomSecret()};
  const server::Credentials release{"release", server::RandomSecret()};
  auto platform = std::make_unique<server::LocalPlatform>(
      server::LocalPlatform::Options{.ledger_file = ledgerFile,
                                     .credentials = {debug, release},
                                     .clock = [] { return static_cast<int64_t>(Clock::Now()); },
                                     .port = port});

  // Read before the return moves `platform` away. Each address slot gets this one server.
  const PlatformSettings::Addresses local{platform->address(), platform->address()};
  return {std::move(platform),
          {local, local, local, {debug.user, debug.password}, {release.user, release.password}}};
}

std::unique_ptr<server::LocalPlatform> SetUpRewardPlatform(const std::string& settingsFile) {
  std::unique_ptr<server::LocalPlatform> platform;
  if (settingsFile.empty()) {
    // The game is playable without it.
    Guarded(
        [&] {
          StartedPlatform started =
              StartLocalPlatform(Device::persistentDataPath + "/Platform/ledger.sqlite");
          // Reached only once the server runs; a failed start leaves the earlier settings as they
          // were.
          PlatformSettings::Current() = std::move(started.settings);
          platform = std::move(started.server);
        },
        "The local platform did not start: ");
  } else {
    ReadSettings(settingsFile);
  }
  return platform;
}

}  // namespace fp

/*
 * Brings the game up in a fixed order. The platform comes first, because the host's account reads
 * the platform settings as it is built, and the host is made current before App::Start.
 */
#include "desktop/phone.h"

#include "app/app.h"
#include "desktop/host/desktop_host.h"
#include "desktop/reward_platform.h"
#include "engine/engine.h"
#include "engine/net/http.h"

namespace fp {

Phone::Phone(const LaunchOptions& options, HostFront& front)
    : platform_(SetUpRewardPlatform(options.platformFile)) {
  const bool repeatable = options.program == LaunchOptions::Program::Driver;
  Http::SetRepeatable(repeatable);
  if (!options.editor) {
    host_ = std::make_unique<DesktopHost>(DesktopHost::Settings{.country = options.country,
                                                                .fake = options.fake,
                                                                .switches = options.switches,
                                                                .lockStep = repeatable},
                                          front);
  }
  Host::SetCurrent(host_.get());
  App::Start();
}

Phone::~Phone() {
  // The engine stops while the host is still current and alive; the members go afterwards, host
  // before platform.
  Engine::Shutdown();
  Host::SetCurrent(nullptr);
}

}  // namespace fp

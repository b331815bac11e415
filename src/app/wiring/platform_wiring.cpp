#include "app/wiring/wiring.h"
#include "framework/startup/scene_hooks.h"
#include "platform/host/custom.h"
#include "platform/host/tambrel_bridge.h"
#include "platform/pages/views/page_views.h"

namespace fp {
namespace {

class BridgeNotice : public HostNotice {
  void OnSceneChange() override { TambrelBridge::THIS().OnLevelEnter(Custom::GetLevelPlaying()); }
};

}  // namespace

void WirePlatform() {
  RegisterPageViews();
  HostNotice::hook.Connect(std::make_unique<BridgeNotice>());
}

}  // namespace fp

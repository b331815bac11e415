/*
 * Registers the platform's pages and connects two hooks, so that scene changes reach the host
 * bridge and requests to show cash reach the pages.
 */
#include "app/wiring/wiring.h"
#include "framework/startup/scene_hooks.h"
#include "platform/host/cash_pages.h"
#include "platform/host/custom.h"
#include "platform/host/tambrel_bridge.h"
#include "platform/pages/pages_controller.h"
#include "platform/pages/views/page_views.h"

namespace fp {
namespace {

class BridgeNotice : public HostNotice {
  // The level is looked up at each scene change, not when the hook is connected.
  void OnSceneChange() override { TambrelBridge::THIS().OnLevelEnter(Custom::GetLevelPlaying()); }
};

class Pages : public CashPages {
  void ShowCash(int cash, bool isDouble) override { PagesController::ShowCash(cash, isDouble); }
};

}  // namespace

void WirePlatform() {
  RegisterPageViews();
  HostNotice::hook.Connect(std::make_unique<BridgeNotice>());
  CashPages::hook.Connect(std::make_unique<Pages>());
}

}  // namespace fp

/*
 * Keeps the caller's event in the single instance and passes the channel to the bridge as JSON.
 * Create must have run before Instance is used.
 */
#include "platform/host/admob_controller.h"

#include <stdexcept>

#include "platform/host/bridge_payloads.h"
#include "platform/host/tambrel_bridge.h"

namespace fp {

AdmobController& AdmobController::Instance() {
  if (!instance) throw std::logic_error("No AdmobController has been made");
  return *instance;
}

void AdmobController::ShowRewardVideo(Signal<> onRewarded, const std::string& channel) {
  // A second request replaces the event of the first, since only one is kept.
  SetRewardEvent(std::move(onRewarded));
  TambrelBridge::THIS().ShowRewardedVideo(VideoChannel{channel}.ToJson());
}

}  // namespace fp

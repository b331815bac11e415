/*
 * Turns button clicks into calls on the host's controllers. A video channel goes out as its
 * enumerator's name in lower case, OPEN_BOX as open_box, so renaming one changes what is sent.
 */
#include "platform/host/host_buttons.h"

#include "engine/ui/button.h"
#include "framework/core/strings.h"
#include "platform/host/admob_controller.h"
#include "platform/host/tambrel_controller.h"

namespace fp {

void RewardedVideoButton::OnClick() {
  AdmobController::Instance().ShowRewardVideo(onRewarded, ToLower(EnumName(channel)));
}

void TambrelRouter::Router(int path) {
  TambrelController::OpenAppPage(PageName(static_cast<RouterPath>(path)));
}

void TambrelRouter::Start() {
  // The handler reads `path` at the click, so a change made after Start still counts.
  Get<Button>()->onClick.Add(Owned(*this, [this] { Router(static_cast<int>(path)); }));
}

}  // namespace fp

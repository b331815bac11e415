#include "platform/host/host_buttons.h"

#include <array>

#include "engine/ui/button.h"
#include "platform/host/admob_controller.h"
#include "platform/host/tambrel_controller.h"

namespace fp {
namespace {

// In the order of VideoRewardChannel.
constexpr std::array kChannelNames = {"skip",           "balls_new",      "open_box",
                                      "double_rewards", "fragment_again", "fly_gift"};

}  // namespace

void RewardedVideoButton::OnClick() {
  AdmobController::Instance().ShowRewardVideo(onRewarded,
                                              kChannelNames.at(static_cast<size_t>(channel)));
}

void TambrelRouter::Router(int path) {
  TambrelController::OpenAppPage(PageName(static_cast<RouterPath>(path)));
}

void TambrelRouter::Start() {
  Get<Button>()->onClick.Add(Owned(*this, [this] { Router(static_cast<int>(path)); }));
}

}  // namespace fp

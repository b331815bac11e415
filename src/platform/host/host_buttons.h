// Components that make a button ask something of the host.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/signal.h"
#include "framework/core/named_enum.h"
#include "platform/host/tambrel_app_interaction.h"

namespace fp {

FP_NAMED_ENUM(VideoRewardChannel, SKIP, BALLS_NEW, OPEN_BOX, DOUBLE_REWARDS, FRAGMENT_AGAIN,
              FLY_GIFT);

class RewardedVideoButton : public Component {
 public:
  // For the template to bind.
  void OnClick();

  VideoRewardChannel channel = VideoRewardChannel::SKIP;
  Signal<> onRewarded;
};

// Opens a host page when the button on its object is clicked.
class TambrelRouter : public Component {
 public:
  using RouterPath = APP_PAGE_TYPE;

  static void Router(int path);

  RouterPath path = RouterPath::SLIDE_MENU;

 private:
  void Start() override;
};

}  // namespace fp

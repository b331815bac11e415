// One day's cell on the daily cash page.
#pragma once

#include "engine/scene/component.h"

namespace fp {

class Text;

class DailyItemController : public Component {
 public:
  enum Status { kLocked, kClaimable, kClaimed };

  int ItemStatus() const { return itemStatus; }
  void SetItemStatus(int status);
  // From the stored counters.
  void SetStatus();
  // Tells how the day stands; it never claims.
  void OnClick();
  // Claims the day: at once with `obtain`, otherwise after a video.
  void GetReward(bool obtain);

  Ref<Text> cashNum;
  Ref<GameObject> dayNum, gotSymbol;
  Ref<GameObject> highlight;  // shown while the day can be claimed
  int dayNumber = 1;

 private:
  void SetContent();
  void RealObtain();

  // A claim is on its way to the platform. It may outlast the page.
  static inline bool claiming_ = false;
  int itemStatus = kLocked;
};

}  // namespace fp

// One offer of the lives shop.
#pragma once

#include <array>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "framework/core/global_event.h"

namespace fp {

class LoveItem : public Component {
 public:
  // Full lives for gold; half an hour of unlimited lives for a video; two hours for money.
  enum Row { kRefill, kVideo, kPurchase };

  void InitData(int row);
  void ReceviceLoveChange();
  void PayLove();

  Ref<GameObject> IconObj;
  std::array<Sprite, 3> LIconObj;  // by row
  Sprite FreeVideoIcon, FreeVideoBtnImg, FreeVideoBtnImgGrey;
  Ref<GameObject> BuyLoveBtn;
  Ref<GameObject> PayNumText;  // a price in money, or the wait for a video
  Ref<GameObject> GoldNum;     // the button's "Image/Text": a price in gold, or the video's hint
  Ref<Text> Miaosu;

 private:
  void Update() override;

  void InitVideoRow();
  // True when a new day has begun.
  bool FollowDay();
  void LoadVideoCounters();
  void UpdateItem1();
  void BuyRefill();

  int _myindex = kRefill;
  Ref<GameObject> goFreeVideoIcon;
  Ref<Text> ButtonTimerText, ButtonHintText;
  std::string iDays;  // the day that the two counters belong to
  int HalfHourFreeLivesVideoCount = 0;
  int64_t HalfHourFreeLivesVideoTick = 0;
  EventHandle listener_;
};

}  // namespace fp

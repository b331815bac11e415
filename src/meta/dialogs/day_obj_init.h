// One day's cell in the sign-in.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/reward_type.h"

namespace fp {

class DayObjInit : public Component {
 public:
  // `index` counts from 0.
  void InitSignDay(int index);
  // Stamps the cell.
  void CheckIsSign();
  void ShowHuanObj() { HuanObj->SetActive(true); }
  RewardType Gift() const { return RewardType(rewardType, static_cast<float>(rewardNum)); }
  // Shows the gift, and pays it as what the claim owed.
  void Reward(const RewardType& owed) const;

  Ref<Text> IconNumText, DayNumText;
  Ref<Image> IconImage;
  Ref<GameObject> OKobj;    // the stamp, whose child "Image" pops
  Ref<GameObject> HuanObj;  // the ring around the cell that is claimed next
  int rewardType = 0, rewardNum = 0;
};

}  // namespace fp

/*
 * Fills one day's cell from the sign-in table and plays its stamp when the day is claimed.
 * InitSignDay must run first, since it loads the gift that Gift() hands to the claim.
 */
#include "meta/dialogs/day_obj_init.h"

#include "framework/data/reward_tables.h"
#include "framework/ui/ui_manager.h"
#include "level/level_texts.h"
#include "meta/dialogs/sign_in_record.h"
#include "meta/window_tools.h"

namespace fp {
namespace {

constexpr float kPopStepSeconds = 0.2f;

}  // namespace

void DayObjInit::InitSignDay(int index) {
  gameObject().SetActive(true);
  HuanObj->SetActive(false);
  const auto row = static_cast<Signmap7Key>(index);
  rewardType = DataSignmap7::Instance().GetInt(row, Signmap7Type::reward);
  rewardNum = DataSignmap7::Instance().GetInt(row, Signmap7Type::rewardnum);
  IconNumText->text = AmountText(rewardNum);
  ShowRewardIcon(IconImage, rewardType);
  DayNumText->text = WindowText("SigninUI" + std::to_string(index + 1));
  // With 3 days stamped, cells 0, 1 and 2 show the stamp.
  OKobj->SetActive(index < sign_in::StampedDays());
}

void DayObjInit::CheckIsSign() {
  OKobj->SetActive(true);
  HuanObj->SetActive(false);
  // The child pops, not OKobj itself, so the stamp's root keeps its scale.
  GameObject& stamp = OKobj->FindChild("Image");
  Tween pop = tween::Sequence(stamp);
  for (const float scale : {1.4f, 1.f, 1.2f, 1.f}) {
    pop.Append(tween::Scale(stamp, scale, kPopStepSeconds).Eased(Ease::OutSine));
  }
}

// Takes the gift from the claim instead of the cell's own fields, so the window pays what was
// recorded as owed.
void DayObjInit::Reward(const RewardType& owed) const { UIManager::Reward({owed}); }

}  // namespace fp

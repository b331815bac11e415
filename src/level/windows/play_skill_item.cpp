/*
 * Draws one booster's toggle and flips its pick in UserData. PlayWindow gives each copy its index
 * through InitSkillItem, and a tap then goes to SelectSkill, which decides between the guided
 * pick, an ordinary toggle and the offer to buy.
 */
#include "level/windows/play_skill_item.h"

#include "framework/core/audio/audio_play_manager.h"
#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"
#include "level/windows/buy_skill_window.h"
#include "level/windows/play_window.h"

namespace fp {
namespace {

constexpr bool UserData::*kPicks[] = {&UserData::PlaySkillUse1, &UserData::PlaySkillUse2,
                                      &UserData::PlaySkillUse3};

}  // namespace

void PlaySkillItem::InitSkillItem(int index) {
  _index = index;
  // Tests for a value, not for its number, so booster 0 counts as well. A refill has just cleared
  // the picks, so the guided one is pending again.
  if (PlayWindow::GuidedBooster()) PlayWindow::Instance->IsCanClick = true;

  const bool unlocked = UserData::Instance().IsPropOpen(index);
  const int units = UserData::Instance().GetProps(index);
  SkillIcon->sprite = unlocked ? SkillImage[index] : SkillImage.back();
  SkillIcon->SetNativeSize();
  SkillNumBG->SetActive(unlocked);
  SkillNumBG->Get<Image>()->sprite = units > 0 ? countBadge : buyBadge;
  SkillNumText->text = units > 0 ? std::to_string(units) : "+";
  SkillNumText->gameObject().SetActive(true);
  Select->SetActive(false);
  UnSkillRemark->SetActive(false);
  GuidUI();
}

// An empty optional equals no index, which keeps the finger hidden on levels without a guided
// pick.
void PlaySkillItem::GuidUI() { shouzhi->SetActive(PlayWindow::GuidedBooster() == _index); }

void PlaySkillItem::SelectSkill() {
  // The template's buttons still work while the window slides away.
  if (!UIManager::GetIsExits(PlayWindow::Instance)) return;
  AudioPlayManager::PlaySFX2D("button");
  const bool guidePending = PlayWindow::Instance->IsCanClick;
  if (PlayWindow::GuidedBooster() == _index) {
    // Once GuidChange has cleared the flag, another tap does nothing, so the guided booster cannot
    // be unpicked here.
    if (!guidePending) return;
    ShowSelect();
    GlobalEvent::DispatchEvent(GameEventEnum::GuidChange);
    shouzhi->SetActive(false);
  } else if (!guidePending && UserData::Instance().IsPropOpen(_index)) {
    UserData::Instance().GetProps(_index) > 0 ? ShowSelect() : BuySkillWindow::Offer(_index);
  }
}

void PlaySkillItem::ShowSelect() {
  bool& picked = UserData::Instance().*kPicks[_index];
  picked = !picked;
  SkillNumText->gameObject().SetActive(!picked);
  Select->SetActive(picked);
}

}  // namespace fp

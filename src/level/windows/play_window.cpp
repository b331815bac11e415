/*
 * Shows the selected level before it starts and leads either into it or back to the map. Every
 * refresh goes through LoadSelectSkill, which clears the picks in UserData before the toggles are
 * drawn again. On a guided level IsCanClick blocks closing and starting until the toggle sends
 * GuidChange. The window and its toggles share state through Instance and that flag.
 */
#include "level/windows/play_window.h"

#include "board/level_manager.h"
#include "framework/core/application_manager.h"
#include "framework/data/map_tables.h"
#include "framework/player/map_data.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "level/level_texts.h"
#include "level/windows/copies.h"
#include "level/windows/daily_videos.h"
#include "level/windows/play_skill_item.h"
#include "platform/host/tambrel_controller.h"

namespace fp {
namespace {

constexpr int kBoosters = 3, kFirstGuidedLevel = 12;

int SelectedLevel() { return LevelManager::Instance().GetNowSelectLevel(); }

void ClearPicks() {
  UserData& user = UserData::Instance();
  user.PlaySkillUse1 = user.PlaySkillUse2 = user.PlaySkillUse3 = false;
}

}  // namespace

std::optional<int> PlayWindow::GuidedBooster() {
  // Levels 12, 13 and 14 guide boosters 0, 1 and 2. Level 15 gives 3 and level 11 gives -1, both
  // outside the range, so neither has a guided pick.
  const int booster = SelectedLevel() - kFirstGuidedLevel;
  return booster >= 0 && booster < kBoosters ? std::optional(booster) : std::nullopt;
}

void PlayWindow::OnOpen() {
  // Must come before ShowSelectedLevel, because the toggles reach the window through Instance
  // while they are being filled.
  Instance = *this;
  AddOnClickListener("CloseButton", &PlayWindow::CloseButton);
  AddOnClickListener("StartBtn", &PlayWindow::StarButton);
  AddOnClickListener("FreePower", &PlayWindow::OnClickFreePower);
  AddEventListener(GameEventEnum::UIFlushChane, [this] { ReceviceDaojuChange(); });
  AddEventListener(GameEventEnum::GuidChange, [this] { ReceviceGuidChange(); });
  ShowSelectedLevel();
}

void PlayWindow::ShowSelectedLevel() {
  initUI();
  InitGuid();
  InitLanguage();
}

void PlayWindow::initUI() {
  // The window is used again on another day, so it is put back as well.
  const bool playOnly = IsPayerOutOfVideos(UserDataKey::PlayCount);
  const Vec2 place = GetGameObjectPostion(PlayBtn->name);
  // Without the free button beside it, the play button moves to x 0 and keeps its height.
  PlayBtn->SetLocalPosition({playOnly ? 0 : place.x, place.y});
  FreeBtn->SetActive(!playOnly);

  const int stars = MapData::StoredStars(SelectedLevel());
  Star1->SetActive(stars >= 1);
  Star2->SetActive(stars >= 2);
  Star3->SetActive(stars >= 3);
  // Cleared before the toggles load, since InitSkillItem raises it again on a guided level.
  IsCanClick = false;
  LoadSelectSkill();
}

void PlayWindow::LoadSelectSkill() {
  // The toggles start unpicked, so no earlier pick may stay behind to be spent unseen.
  ClearPicks();
  // Adds only what is missing, so the copies are made once and later calls just fill them anew.
  FillWithCopies(PlaySkillList, SkillSelectItem, kBoosters);
  for (int index = 0; index < kBoosters; ++index) {
    PlaySkillList[index]->Get<PlaySkillItem>()->InitSkillItem(index);
  }
}

void PlayWindow::InitGuid() {
  IsCanClick = GuidedBooster().has_value();
  GuidBG->SetActive(IsCanClick);
  if (IsCanClick) ChangeText();
}

void PlayWindow::ChangeText() {
  GuidText->Get<Text>()->text = LessonTexts::Of(SelectedLevel()).text1;
}

void PlayWindow::InitLanguage() {
  const std::string level = std::to_string(SelectedLevel());
  LevelNumberText->text = WindowText("PlayUILevelTitle", level);
  PlayBtnText->text = WindowText("PlayUIAdGift");
  FreeBtnText->text = WindowLines("PlayUIAdLive");
  // Before the map has selected a level there is no row.
  if (SelectedLevel() < 1) return;
  RemarkText->text =
      WindowText("PlayUIRemark", DatalevelTypeAndRemark::Instance().GetContentByKeyAndType(
                                     "a" + level, levelTypeAndRemarkType::sRemark));
}

// New counts or locks redraw all the toggles, which also drops the picks made so far.
void PlayWindow::ReceviceDaojuChange() { LoadSelectSkill(); }

void PlayWindow::ReceviceGuidChange() {
  GuidBG->SetActive(false);
  IsCanClick = false;
}

void PlayWindow::CloseButton() {
  if (IsCanClick) return;
  ClearPicks();
  // Over a running level, as after a retry, there is nothing to go back to, so closing leaves for
  // the map scene and skips the animation.
  const bool inLevel = ApplicationManager::SceneName == GameEntry::GameScene;
  UIManager::CloseUIWindow(*this, /*isPlayAnim=*/!inLevel);
  if (inLevel) GameEntry::ChangeScene(GameEntry::LevelScene);
}

void PlayWindow::StarButton() {
  if (IsCanClick) return;
  // Without a life the window stays open beneath the offer, and the picks are kept.
  if (UserData::Instance().GetUserLoveCount() <= 0) {
    UIManager::OpenUIWindow("BuyLoveUIWindow");
    return;
  }
  TambrelController::GameShowInterstitialAd("click_play_button");
  // Unlike CloseButton, this leaves the picks set, for the level to take when it starts.
  UIManager::CloseUIWindow(*this, /*isPlayAnim=*/false);
  GameEntry::ChangeScene(GameEntry::GameScene);
}

}  // namespace fp

/*
 * Runs the streak's preview window and its explanation window, both of which set up the streak bar
 * on open. The preview counts the seconds since it opened in Update, and the first tap it accepts
 * goes to HandOver, which opens the win panel and closes the preview.
 */
#include "level/windows/streak_windows.h"

#include "engine/system/input.h"
#include "engine/system/time.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "level/game_scene.h"
#include "level/level_texts.h"
#include "level/streak/continuous_item_arranger.h"

namespace fp {
namespace {

using Streak = ContinuousItemArranger;

constexpr float kGiftSpacing = 100;

}  // namespace

void ContinousWinWindow::OnOpen() {
  const int streak = Streak::gSequenceCount;
  Get<Streak>()->Init();
  fTimer = 0;
  bClose = false;
  mTapHint->text = WindowText("LoseUILevelRestartText");
  for (GameObject& hint : {mRewardHint0, mRewardHint1}) hint.SetActive(streak > 0);
  mRewardHint0->Get<Text>()->text = WindowLines("ContinuousWinHint1");
  mRewardHint1->Get<Text>()->text = WindowLines("ContinuousWinHint2");

  Streak::ShowGifts(mNextLevelItems);
  // A streak longer than the list would index past its end, so the gifts then keep the places they
  // have.
  if (streak > std::ssize(mNextLevelItems)) return;
  for (int i = 0; i < streak; ++i) {
    // Centres the row on x 0: three gifts stand at -100, 0 and 100, two at -50 and 50.
    mNextLevelItems[i]->SetLocalPosition({(i - (streak - 1) / 2.f) * kGiftSpacing, kGiftRowY});
  }
}

void ContinousWinWindow::Update() {
  fTimer += Time::Delta();
  // Taps count only after as many seconds as the streak is long, so a streak of 3 holds the window
  // for three seconds.
  if (!bClose && Input::RawPointer().pressed && fTimer > Streak::gSequenceCount) HandOver();
}

void ContinousWinWindow::HandOver() {
  // Raised first, so that further presses in Update cannot hand over twice.
  bClose = true;
  if (GameScene::Instance) GameScene::Instance->ShowWinPanel();
  for (const Ref<GameObject>& object : std::exchange(mNextRewardGoList, {})) {
    if (object) Destroy(*object);
  }
  UIManager::CloseUIWindow(*this);
}

void ContinuousPanelWindow::OnOpen() {
  Get<Streak>()->Init();
  Get<Canvas>()->overrideSorting = true;
  mHint->text = WindowLines("ContinuousPanelHint");
  mTitle->text = GameEntry::GetString("ContinuousPanelTitle");
  mConfirm->text = GameEntry::GetString("Confirm");
}

void ContinuousPanelWindow::OnConfirm() {
  if (UIManager::GetIsExits(*this)) UIManager::CloseUIWindow(*this);
}

}  // namespace fp

/*
 * Shows one task of a day and acts on its button. Init works out the state from the stored claim
 * and the progress, SetStatus dresses the button to match, and a tap then either claims the reward
 * or closes the window and points the player to the game. A claim adds to the withdraw window's
 * progress and opens the reward window.
 */
#include "platform/pages/withdraw/task_element.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/player/user_data.h"
#include "framework/startup/game_entry.h"
#include "platform/host/player_prefs_manager.h"
#include "platform/host/tambrel_app_interaction.h"
#include "platform/pages/page_hooks.h"
#include "platform/pages/withdraw/ui_window_manager.h"
#include "platform/pages/withdraw/with_draw_reward_window.h"
#include "platform/pages/withdraw/with_draw_ui_window.h"
#include "platform/pages/withdraw/withdraw_tasks.h"

namespace fp {

// SelfTag must be set before this call, since it picks the task, its claim and its texts.
void TaskElement::Init(int day, int taskCount) {
  using TAMBREL::WithDrawType;
  CloneCurrentday = day;
  GotoButton->onClick.Clear();
  GotoButton->onClick.Add([this] { OnClickButton(); });
  if (SelfTag == withdraw::kReachLevel) {
    // Stored before ProgressOf is asked below.
    PlayerPrefsManager::SetData(TAMBRELPLAYERPRFEFTYPE::TOTALATACTHLEVELCOUNT,
                                UserData::Instance().GetPassLevel());
  }

  const std::string& task = withdraw::Cell(day, WithDrawType::Task1, SelfTag);
  const int target = withdraw::NumberIn(task);
  const bool claimed = withdraw::IsClaimed(day, SelfTag);
  // Progress never shows above the target: 7 of 5 reads as 5/5. A claimed task reads as full
  // whatever its count says now.
  const int progress = claimed ? target : std::min(withdraw::ProgressOf(day, SelfTag), target);
  SetStatus(claimed             ? ButtonStatus::Received
            : progress < target ? ButtonStatus::GoTo
                                : ButtonStatus::Receive);
  TaskText->text =
      SelfTag == withdraw::kReachLevel ? task : fmt::format("{}({}/{})", task, progress, target);
  // The cells hold the task texts first and their rewards after them: with 4 tasks, task 1 has its
  // text at 1 and its reward at 5.
  AdditionText->text = withdraw::Cell(day, WithDrawType::Task1, taskCount + SelfTag);
}

void TaskElement::SetStatus(ButtonStatus status) {
  const struct {
    const Image& image;
    const char *english, *chinese;
  } looks[] = {
      {GotoImage, "Go", "前往"}, {ReceiveImage, "Get", "领取"}, {ReceivedImage, "Done", "已领取"}};
  // The state's number is the index, so `looks` must keep the order of ButtonStatus.
  const auto& look = looks[static_cast<int>(status)];
  _status = status;
  GotoButton->gameObject().GetInChildren<Image>()->sprite = look.image.sprite;
  StatusText->text = GameEntry::IsEnglish() ? look.english : look.chinese;
}

void TaskElement::OnClickButton() {
  if (_status == ButtonStatus::Receive) return Claim();
  if (_status != ButtonStatus::GoTo) return;
  // The finger is shown only if a map is found; the window closes either way.
  if (const auto map = GameObject::FindComponent<LevelGuide>()) {
    map->GuideFinger(SelfTag == withdraw::kOpenBoxes);
  }
  WithDrawUIWindow::Instance->Close();
}

void TaskElement::Claim() {
  // The claim is stored and the button changed before anything else, so another tap finds Received
  // and pays nothing more.
  withdraw::MarkClaimed(CloneCurrentday, SelfTag);
  SetStatus(ButtonStatus::Received);
  TambrelAppInteraction::GameLogEvent(
      fmt::format("custom_click_newbwithdraw_task_day_{}", CloneCurrentday + 1), "");
  WithDrawUIWindow::Instance->AddSchedule(AdditionText->text);
  WithDrawUIWindow::Instance->Close();
  UIWindowManager::Instacnce->OpenUIWindow(UIWindowManager::WithDrawRewardWindow);
  // Init goes through Instance, so the window has to be opened first.
  WithDrawRewardWindow::Instance->Init(CloneCurrentday, SelfTag);
}

}  // namespace fp

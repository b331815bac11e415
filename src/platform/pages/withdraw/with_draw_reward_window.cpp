#include "platform/pages/withdraw/with_draw_reward_window.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/startup/game_entry.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/pages/withdraw/ui_window_manager.h"
#include "platform/pages/withdraw/withdraw_tasks.h"

namespace fp {

void WithDrawRewardWindow::Init(int currentday, int SelfTag) {
  for (Button& button : {CloseButton, GetButton}) {
    button.onClick.Clear();
    button.onClick.Add(
        [] { UIWindowManager::Instacnce->CloseUIWindow(UIWindowManager::WithDrawRewardWindow); });
  }
  AudioPlayManager::PlaySFX2D("ui_reward");
  const int missing = withdraw::kGoal - static_cast<int>(withdraw::TotalProgress());
  Log::Info("{}", missing);

  const std::string& reward =
      withdraw::OverseasCell(currentday, TAMBREL::WithDrawType::Reward1, SelfTag);
  if (!GameEntry::IsEnglish()) {
    ProgressText->text = fmt::format("进度+{}", withdraw::NumberIn(reward));
    Miaoshu->text = fmt::format("达到100进度即可提现5元，还差{}", missing);
    return;
  }
  Title->text = "Congratulations";
  ProgressText->text = reward;
  GetText->text = "Collect";
  Miaoshu->text = fmt::format("Progress +{} to withdraw {}", missing,
                              TambrelAppEnvironment::country == "in" ? "₹25" : "$5");
}

}  // namespace fp

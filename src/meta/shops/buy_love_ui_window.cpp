/*
 * Runs the lives shop while it is open. OnOpen builds the rows and starts a loop that, once a
 * second, refills the lives, redraws the count and the wait, and has the refill row recheck its
 * button. FillRows has to come before the loop, because each pass indexes LoveList. CloseButton
 * lets the player stay in the game scene only with lives left.
 */
#include "meta/shops/buy_love_ui_window.h"

#include "framework/core/application_manager.h"
#include "framework/core/util.h"
#include "framework/player/user_data.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "level/level_texts.h"
#include "meta/shops/love_item.h"

namespace fp {

void BuyLoveUIWindow::OnOpen() {
  AddOnClickListener("CloseButton", &BuyLoveUIWindow::CloseButton);
  FillRows();
  StartRoutine(CountDown());
  FullText->text = WindowText("BuyLives4");
  NextLoveText->text = WindowText("BuyLives");
  Title->text = WindowText("BuyLivestitle");
}

void BuyLoveUIWindow::FillRows() {
  for (const int row : {LoveItem::kRefill, LoveItem::kVideo}) {
    // Row numbers double as list positions, so they must be filled in rising order. From an empty
    // list, row 0 meets size 0 and is cloned, then row 1 meets size 1; filling again finds size 2
    // and clones nothing.
    if (row == std::ssize(LoveList)) {
      LoveList.push_back(Clone(LoveObj, LoveObj->Parent()));
      LoveList.back()->name += std::to_string(row);
    }
    LoveList[row]->Get<LoveItem>()->InitData(row);
  }
}

Routine BuyLoveUIWindow::CountDown() {
  UserData& user = UserData::Instance();
  while (true) {
    // Asking ends unlimited lives that have run out; during a level nothing else asks.
    user.getLoveInfinite();
    // An empty result means that the lives are full, so FullText takes the place of the countdown.
    const std::optional<int> untilNext = user.RefillLives();
    LoveCountText->text = std::to_string(user.GetUserLoveCount());
    FullText->gameObject().SetActive(!untilNext);
    NextLoveText->gameObject().SetActive(untilNext.has_value());
    TimeText->gameObject().SetActive(untilNext.has_value());
    if (untilNext) TimeText->text = Util::CountdownText(*untilNext);
    // No event tells of lives that time has filled, and a full set must not be sold a refill.
    LoveList[LoveItem::kRefill]->Get<LoveItem>()->ReceviceLoveChange();
    co_await Seconds(1);
  }
}

void BuyLoveUIWindow::CloseButton() {
  UserData& user = UserData::Instance();
  const bool canPlay = user.getLoveInfinite() > 0 || user.GetUserLoveCount() > 0;
  if (canPlay || ApplicationManager::SceneName != GameEntry::GameScene) {
    UIManager::CloseUIWindow(*this);
    return;
  }
  user.PlaySkillUse1 = user.PlaySkillUse2 = user.PlaySkillUse3 = false;
  UIManager::CloseAllUI();
  GameEntry::ChangeScene(GameEntry::LevelScene);
}

}  // namespace fp

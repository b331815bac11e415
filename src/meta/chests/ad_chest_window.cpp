/*
 * Offers a random set of rewards for watching a video, then leads on to the level-start window.
 * OnOpen draws the set into mRewardList and shows it, and AdVideoCallback grants that same list,
 * so the player gets what was on display. ShowPlayWindow skips the chest and goes on at once.
 */
#include "meta/chests/ad_chest_window.h"

#include "engine/math/random.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/timer.h"
#include "framework/data/reward_tables.h"
#include "framework/ui/owed_rewards.h"
#include "framework/ui/ui_manager.h"
#include "level/level_texts.h"
#include "meta/window_tools.h"
#include "platform/host/android_manager.h"

namespace fp {
namespace {

constexpr float kSecondsToNextLevel = 3;

}  // namespace

void AdChestWindow::OnOpen() {
  if (!Instance) Instance = this;
  // The table is read once; later openings draw again from the same groups.
  if (mAllItemList.empty()) LoadGroups();
  mOpenButtonText->text = WindowText("OpenForFree");

  // The window can be opened again, and an earlier draw left in the list would be granted along
  // with the new one.
  mRewardList.clear();
  for (int group = 0; group < kItems; ++group) {
    const RewardItem item = Random::Pick(mAllItemList[group]);
    mRewardList.emplace_back(item.iType, item.iCount);
    // AdVideoCallback hides the icons, so a reopened window has to switch them back on.
    mItemImage[group]->gameObject().SetActive(true);
    ShowRewardIcon(mItemImage[group], item.iType);
    mItemText[group]->text = AmountText(item.iCount);
    mItemHintText[group]->text = WindowText(group == 0 ? "GoldText" : "PropText");
  }
}

void AdChestWindow::LoadGroups() {
  const DataWinVideoChest& table = DataWinVideoChest::Instance();
  mAllItemList.resize(kItems);
  for (const WinVideoChestKey row : DataWinVideoChest::Keys()) {
    // Pos counts from 1, so position 1 fills group 0, the one labelled as gold. A position outside
    // the groups makes at() throw instead of writing past the list.
    mAllItemList.at(table.GetInt(row, WinVideoChestType::Pos) - 1)
        .push_back({table.GetInt(row, WinVideoChestType::reward),
                    table.GetInt(row, WinVideoChestType::rewardnum)});
  }
}

void AdChestWindow::OnOpenChest() {
  AudioPlayManager::PlaySFX2D("button");
  AndroidManager::Instance().ShowVideoAd("WinChestVideo");
}

void AdChestWindow::AdVideoCallback() {
  for (Image& image : mItemImage) image.gameObject().SetActive(false);
  // The video has been watched: what it opens is the player's before the window shows it.
  UIManager::Reward(OwedRewards::Owe(mRewardList));
  UIManager::CloseUIWindow(*this, /*isPlayAnim=*/false);
  // Not owned by this window: hidden, it may be cleaned away before the time is up.
  Timer::DelayCallBack(kSecondsToNextLevel, [] { OpenPlayWindow(); });
}

void AdChestWindow::OpenPlayWindow() { UIManager::OpenUIWindow("PlayWindow"); }

void AdChestWindow::ShowPlayWindow() {
  UIManager::CloseUIWindow(*this, /*isPlayAnim=*/false);
  OpenPlayWindow();
}

}  // namespace fp

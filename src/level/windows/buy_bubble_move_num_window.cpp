/*
 * Offers more moves for gold or for a video when a level has run out of them. Both ways of paying
 * end in PlayOn, which hands over the moves, counts the purchase and closes the window. Gold is
 * settled at once, whereas a video pays only when OnVideoWatched reports back.
 */
#include "level/windows/buy_bubble_move_num_window.h"

#include <algorithm>

#include "engine/math/saturate.h"
#include "framework/player/record_keys.h"
#include "level/game_scene.h"
#include "level/level_texts.h"
#include "level/windows/daily_videos.h"
#include "level/windows/spend_gold.h"
#include "platform/host/android_manager.h"

namespace fp {
namespace {

constexpr int kMovesForGold = 8, kMovesForVideo = 7;
constexpr const char* kVideoCounter = UserDataKey::BuyMoveVideoCount;

// Rises with each purchase counted so far: 600, 900, 1200, then 1500 from the fourth on.
int Price() { return std::min(600 + 300 * UserData::Instance().BuyMoveCount, 1500); }

bool IsVideoOnOffer() {
  // With no scene, only the day's limit decides.
  const bool watched = GameScene::Instance && GameScene::Instance->iWatchBuyMove > 0;
  return !watched && !IsPayerOutOfVideos(kVideoCounter);
}

}  // namespace

void BuyBubbleMoveNumWindow::OnOpen() {
  using Self = BuyBubbleMoveNumWindow;
  InitUI();
  // Each layout has its own close and play-on buttons, and both pairs lead to the same methods.
  AddOnClickListener("CloseButton", &Self::CloseButton);
  AddOnClickListener("CloseButton2", &Self::CloseButton);
  AddOnClickListener("PlayOnButton", &Self::payGoldBubble);
  AddOnClickListener("PlayOnButton2", &Self::payGoldBubble);
  AddOnClickListener("FreeVideoButton", &Self::payAdsBubble);
  AddEventListener(GameEventEnum::UIFlushChane, [this] { ReceviceGoldChange(); });
  InitLanguage();
  ShowStreakWarning();
}

void BuyBubbleMoveNumWindow::InitUI() {
  Instance = *this;
  ShowGold(GoldText);
  BuyMoveObj->SetActive(IsVideoOnOffer());
  BuyMoveObj2->SetActive(!IsVideoOnOffer());
  GoldText1->text = GoldText2->text = std::to_string(Price());
}

void BuyBubbleMoveNumWindow::InitLanguage() {
  Title1Text->text = Title2Text->text = WindowText("BuyBubbleTtitle");
  CenterText->text = CenterText2->text = WindowText("BuyBubbleRemark1");
  PlayOnText->text = PlayOnText2->text = WindowText("BuyBubbleRemark2");
  FreeVideoText->text = WindowText("BuyBubbleFree");
}

void BuyBubbleMoveNumWindow::ReceviceGoldChange() { ShowGold(GoldText); }

void BuyBubbleMoveNumWindow::CloseButton() {
  if (GameScene::Instance) GameScene::Instance->GameLoseUI();
  UIManager::CloseUIWindow(*this);
}

void BuyBubbleMoveNumWindow::payGoldBubble() {
  // The scene is checked first, so no gold is taken when there is no level to receive the moves.
  if (!GameScene::Instance || !SpendGold(Price())) return;
  PlayOn(kMovesForGold, UserData::Instance().BuyMoveCount);
}

void BuyBubbleMoveNumWindow::payAdsBubble() {
  AndroidManager::Instance().ShowVideoAd("BuyBubbleMove");
}

void BuyBubbleMoveNumWindow::WatchVideoBack() {
  if (!GameScene::Instance) return;
  // The count is kept under a key for the day. Adding in 64 bits lets Saturate see the true sum
  // before it narrows it.
  RecordManager::SaveRecord(UserDataKey::Group, kVideoCounter + Util::GetNowTime_Day(),
                            Saturate(int64_t{VideosToday(kVideoCounter)} + 1));
  PlayOn(kMovesForVideo, GameScene::Instance->iWatchBuyMove);
}

void BuyBubbleMoveNumWindow::PlayOn(int moves, int& purchases) {
  GameScene::Instance->BuyMoveCallBack(moves);
  // A reference to the counter of the way that was paid: BuyMoveCount raises the next price,
  // iWatchBuyMove ends the video offer.
  ++purchases;
  GameScene::Instance->AddFullFZ();
  // Does not go through CloseButton, which would lose the level.
  UIManager::CloseUIWindow(*this);
}

}  // namespace fp

/*
 * Drives one row of the lives shop, whose kind is set by InitData and kept in _myindex; the other
 * methods branch on it. The refill row sells missing lives for gold, the video row counts the
 * day's videos and the wait between them, and the purchase row hands a product to the host. The
 * video state lives in records keyed by day: this class rereads them on each UIFlushChane event
 * and never raises the count itself. UpdateItem1 turns that state into the look of the button.
 */
#include "meta/shops/love_item.h"

#include "engine/system/device.h"
#include "engine/system/log.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/parse_tool.h"
#include "framework/core/record_manager.h"
#include "framework/core/util.h"
#include "framework/data/shop_tables.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/owed_rewards.h"
#include "framework/ui/ui_manager.h"
#include "level/level_texts.h"
#include "meta/shops/ad_gold_ui_window.h"
#include "meta/shops/buy_love_ui_window.h"
#include "meta/window_tools.h"
#include "platform/host/android_manager.h"

namespace fp {
namespace {

constexpr int kRefillPrice = 1000;
constexpr int kVideosADay = 2;
// Counted from the stored tick, and only within one day, since the next day has its own records.
constexpr int kSecondsBetweenVideos = 3600;
constexpr char kVideoZone[] = "HalfHourFreeLivesVideo";

const std::string& TwoHoursCell(PurchaseType column) {
  return DataPurchase::Instance().GetContentByKeyAndType(PurchaseKey::Twohourslivs, column);
}

}  // namespace

void LoveItem::InitData(int row) {
  gameObject().SetActive(true);
  _myindex = row;
  IconObj->Get<Image>()->sprite = LIconObj.at(row);
  Miaosu->text = WindowText("BuyLives" + std::to_string(row + 1));
  // Registered afresh, since a change of scene empties the bus.
  if (listener_) GlobalEvent::RemoveEvent(GameEventEnum::UIFlushChane, listener_);
  listener_ =
      GlobalEvent::AddEvent(*this, GameEventEnum::UIFlushChane, [this] { ReceviceLoveChange(); });

  // The purchase row shows its price in PayNumText, the other rows show the button's image. The
  // video row later switches between the two in UpdateItem1.
  BuyLoveBtn->FindChild("Image")->SetActive(row != kPurchase);
  PayNumText->SetActive(row == kPurchase);
  if (row == kRefill) {
    GoldNum->Get<Text>()->text = std::to_string(kRefillPrice);
    ReceviceLoveChange();
  } else if (row == kVideo) {
    InitVideoRow();
  } else if (GameEntry::IsEnglish()) {
    PayNumText->Get<Text>()->text = TwoHoursCell(PurchaseType::iMoney);
  }
}

void LoveItem::InitVideoRow() {
  // The video row borrows the button's parts: the image becomes the video icon, the gold text the
  // hint, and the price text the timer. These references must be set before UpdateItem1 uses them.
  goFreeVideoIcon = BuyLoveBtn->FindChild("Image");
  goFreeVideoIcon->SetSize({70, 70}).Get<Image>()->sprite = FreeVideoIcon;
  ButtonTimerText = PayNumText->Get<Text>();
  ButtonTimerText->style.size = 27;
  ButtonHintText = GoldNum->Get<Text>();
  ButtonHintText->text = WindowText("HalfHourUnlimitedLivesFree");
  // A video may have been reported while the bus did not know this row.
  LoadVideoCounters();
  UpdateItem1();
}

void LoveItem::Update() {
  // FollowDay stands first so that a new day's counters are loaded before the count is tested.
  // Only a count of 1 has a running wait: at 0 the video is free to watch, and at 2 the day is
  // used up, so neither needs a redraw each frame.
  if (_myindex == kVideo && (FollowDay() || HalfHourFreeLivesVideoCount == 1)) UpdateItem1();
}

void LoveItem::ReceviceLoveChange() {
  if (_myindex == kVideo) {
    LoadVideoCounters();
    UpdateItem1();
  } else if (_myindex == kRefill) {
    UserData& user = UserData::Instance();
    // A refill has nothing to add while lives are unlimited or already at the maximum.
    const bool lacksLives =
        user.getLoveInfinite() <= 0 && user.GetUserLoveCount() < UserData::iLoveMaxAll;
    SetUsable(BuyLoveBtn, lacksLives, FreeVideoBtnImg, FreeVideoBtnImgGrey);
  }
}

bool LoveItem::FollowDay() {
  // The day is part of the record keys, so a new day finds no records and starts from the default
  // 0. Nothing has to be reset at midnight.
  std::string today = Util::GetNowTime_Day();
  if (today == iDays) return false;
  iDays = std::move(today);
  LoadVideoCounters();
  return true;
}

void LoveItem::LoadVideoCounters() {
  HalfHourFreeLivesVideoCount = RecordManager::GetIntRecord(
      UserDataKey::Group, UserDataKey::HalfHourFreeLivesVideoCount + iDays, 0);
  HalfHourFreeLivesVideoTick = RecordManager::GetInt64Record(
      UserDataKey::Group, UserDataKey::HalfHourFreeLivesVideoTick + iDays, 0, -Util::kFarthestTime,
      Util::kFarthestTime);
}

void LoveItem::UpdateItem1() {
  FollowDay();
  const int64_t now = Util::GetNowTime();
  if (HalfHourFreeLivesVideoTick > now) {
    // The clock was set back. The wait starts again from now, so that it grows no longer.
    HalfHourFreeLivesVideoTick = now;
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::HalfHourFreeLivesVideoTick + iDays,
                              now);
  }
  const bool usedUp = HalfHourFreeLivesVideoCount >= kVideosADay;
  // With one video watched at tick 10000, the time 12000 leaves 10000 + 3600 - 12000 = 1600
  // seconds, and at 13600 the wait is 0 and the button opens. A count of 0 skips the wait
  // altogether.
  const int64_t wait = HalfHourFreeLivesVideoTick + kSecondsBetweenVideos - now;
  const bool available = HalfHourFreeLivesVideoCount == 0 || (!usedUp && wait <= 0);
  goFreeVideoIcon->SetActive(available);
  ButtonTimerText->gameObject().SetActive(!available);
  ButtonTimerText->text =
      usedUp ? WindowText("HalfHourUnlimitedLivesTmr") : Util::CountdownText(wait);
  SetUsable(BuyLoveBtn, available, FreeVideoBtnImg, FreeVideoBtnImgGrey);
}

void LoveItem::PayLove() {
  // The template binds this button, so it still answers while the shop slides away.
  if (!UIManager::GetIsExits(gameObject().GetInParents<BuyLoveUIWindow>())) return;
  Log::Info("=====> PayLove:{}", _myindex);
  AudioPlayManager::PlaySFX2D("button");
  if (_myindex == kRefill) {
    BuyRefill();
  } else if (_myindex == kVideo) {
    AndroidManager::Instance().AskedForVideo(kVideoZone);
    WatchVideoFor(AndroidManager::Instance(), kVideoZone,
                  [] { AndroidManager::Instance().VideoAdCallBack(kVideoZone); });
  } else {
    const bool iPhone = Device::platform == RuntimePlatform::IPhone;
    AndroidManager::Instance().Pay(
        TwoHoursCell(iPhone ? PurchaseType::IOS : PurchaseType::GooglePay));
  }
}

void LoveItem::BuyRefill() {
  UserData& user = UserData::Instance();
  // The price is read back from the label that InitData filled, so the gold taken is the figure on
  // the button.
  const int price = ParseTool::String2Int(BuyLoveBtn->FindChild("Image/Text")->Get<Text>()->text);
  if (user.GetUserGold() < price) {
    UIManager::CloseUIWindow<BuyLoveUIWindow>();
    UIManager::OpenUIWindow<AdGoldUIWindow>();
    return;
  }
  // The gold goes in the write that owes the lives.
  const int missing = UserData::iLoveMaxAll - user.GetUserLoveCount();
  // The lambda holds price and user by reference, so Owe has to call it before this method
  // returns.
  UIManager::Reward(OwedRewards::Owe({RewardType(RewardType::kLives, missing)},
                                     [&] { user.DelUserGold(price); }));
}

}  // namespace fp

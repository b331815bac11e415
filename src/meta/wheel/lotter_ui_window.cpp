/*
 * Runs the prize wheel's window, from the watched video to the prize. ActivateTheLuckyDraw starts
 * two things side by side: ZPRotate, which repeats full turns while bFloat is set, and StopRotate,
 * which waits, draws the prize, stores it and clears bFloat. The turn under way then ends,
 * ZPRotate brakes on the drawn slot, and Reward shows the prize. Meanwhile Update calls
 * SetLotterTime, which does nothing while isTimeOver is set and otherwise keeps the countdown and
 * the button up to date.
 */
#include "meta/wheel/lotter_ui_window.h"

#include "engine/math/random.h"
#include "engine/math/saturate.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/record_manager.h"
#include "framework/core/util.h"
#include "framework/data/reward_tables.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/owed_rewards.h"
#include "framework/ui/ui_manager.h"
#include "level/level_texts.h"
#include "meta/wheel/wheel_button.h"
#include "meta/window_tools.h"
#include "platform/host/android_manager.h"

namespace fp {
namespace {

constexpr int kSpinsADayWhenPaying = 3;
constexpr int kLivesPrize = 1;
constexpr float kTurnSeconds = 1.6f;
constexpr float kSecondsToDraw = 3;
constexpr float kBrakingSeconds = 2;
constexpr int kMostDegreesOffCentre = 14;

int SpinsOn(const std::string& day) {
  return RecordManager::GetIntRecord(UserDataKey::Group, UserDataKey::LotterCount + day, 0);
}

int CellOfPrize(int prize, zhuanpanType column) {
  // Prizes count from 1 and the table's keys from 0, so prize 1 reads key 0.
  return Datazhuanpan::Instance().GetInt(static_cast<zhuanpanKey>(prize - 1), column);
}

bool IsOutOfLives() {
  UserData& user = UserData::Instance();
  return user.getLoveInfinite() <= 0 && user.GetUserLoveCount() <= 0;
}

}  // namespace

void LotterUIWindow::OnOpen() {
  InitUI();
  AddOnClickListener("CloseButton", &LotterUIWindow::OnClickClose);
  AddOnClickListener("WatchVideo", &LotterUIWindow::OnWatchClick);
}

void LotterUIWindow::InitUI() {
  ResLotteryUI();
  Instance = this;
  isTimeOver = IsWatchClick = false;
  bFloat = true;
  // A window that was closed from outside during a spin is still turning.
  tween::KillAll(*YuanPan);
  YuanPan->SetRotation(0);

  sTime = Util::GetNowTime_Day();
  _iNowZhuanGetTime = wheel::LastSpinTime();
  const bool isPaying =
      RecordManager::GetIntRecord(UserDataKey::Group, UserDataKey::UserIsPay, 0) == 1;
  // A paying player sees the button with 0, 1 or 2 spins behind them that day, and loses it at 3.
  // For others there is no limit here.
  IsCanShow = !isPaying || SpinsOn(sTime) < kSpinsADayWhenPaying;
  WatchVideo->SetActive(IsCanShow);
  SetLotterTime();
  InitLanguage();
}

void LotterUIWindow::ResLotteryUI() {
  // Otherwise the pictures stay as the view built them, with the prize number as the reward code.
  if (!GameEntry::IsEnglish()) return;
  for (int prize = 1; prize <= wheel::kSlots; ++prize) {
    GameObject& slot = LotterIconObj[prize - 1];
    slot.FindChild("IconNum")->Get<Text>()->text =
        AmountText(CellOfPrize(prize, zhuanpanType::inumber));
    ShowRewardIcon(slot.Get<Image>(), CellOfPrize(prize, zhuanpanType::icon));
  }
}

void LotterUIWindow::InitLanguage() {
  WatchText->text = WindowText("Turntablebutton");
  LotterText->text = WindowText("Turntableremark");
  TitleText->text = WindowText("Turntabletitle");
}

void LotterUIWindow::SetLotterTime() {
  if (isTimeOver) return;
  // The clock now reads earlier than the last spin. LastSpinTime moves the stored time to now, so
  // the countdown cannot exceed one whole rest.
  if (Util::GetNowTime() < _iNowZhuanGetTime) _iNowZhuanGetTime = wheel::LastSpinTime();
  const int64_t left = wheel::CooldownLeft(_iNowZhuanGetTime);
  isTimeOver = left <= 0;
  SetUsable(WatchVideo, isTimeOver, WatchSprite, WatchSpriteHui);
  WatchImage->SetActive(isTimeOver);
  TimeText->gameObject().SetActive(!isTimeOver);
  TimeText->text = wheel::CooldownText(left);
}

void LotterUIWindow::OnClickClose() {
  if (IsWatchClick) return;
  InitUI();
  UIManager::CloseUIWindow(*this);
}

void LotterUIWindow::OnWatchClick() {
  if (!IsWatchClick) AndroidManager::Instance().ShowVideoAd("LotterVideo");
}

void LotterUIWindow::ActivateTheLuckyDraw() {
  if (IsWatchClick) return;
  // isTimeOver stays set during the spin, so SetLotterTime returns early and does not undo this
  // grey face before Reward.
  SetUsable(WatchVideo, false, WatchSprite, WatchSpriteHui);
  AudioPlayManager::PlaySFX2D("ui_wheel_rot_start");
  startRotate();
}

void LotterUIWindow::startRotate() {
  // Both flags come before ZPRotate, which reads bFloat at once to choose between turning on and
  // braking.
  bFloat = IsWatchClick = true;
  iOverResult = -1;
  ZPRotate();
  StartRoutine(StopRotate());
}

void LotterUIWindow::ZPRotate() {
  const float from = YuanPan->Rotation();
  if (bFloat) {
    tween::Rotate(YuanPan, from - 360, kTurnSeconds).Eased(Ease::Linear).OnComplete([this] {
      ZPRotate();
    });
    return;
  }
  AudioPlayManager::PlaySFX2D("ui_wheel_rot_end_1");
  // Prize 3 sits 72 degrees anticlockwise from the top, so the disc rests at -72 to -86. An offset
  // of up to 14 stays within the slot's half width of 18.
  const float rest =
      -kSlotDegrees * (iOverResult - 1) - Random::Range(0, kMostDegreesOffCentre + 1);
  // The remainder lies between -180 and 180. From 0, prize 3 at -72 is reached by -72, but prize 8
  // at -252 by +108, the other way round.
  const float shorterWay = std::remainder(rest - from, 360.f);
  // From 2.16 seconds for prize 1 to 3.6 for prize 10.
  const float seconds = kTurnSeconds * iOverResult / wheel::kSlots + kBrakingSeconds;
  tween::Rotate(YuanPan, from + shorterWay, seconds).Eased(Ease::OutSine).OnComplete([this] {
    Reward();
  });
}

Routine LotterUIWindow::StopRotate() {
  co_await Seconds(kSecondsToDraw);
  // The spin counts for the day that it is drawn on, though the window may have opened the day
  // before.
  sTime = Util::GetNowTime_Day();
  {
    // The spin, its draw, its rest and its prize owed are stored in one write.
    const RecordManager::OneWrite write;
    const int spins = SpinsOn(sTime);
    int slot = wheel::kDrawAgain;
    while (slot == wheel::kDrawAgain) slot = wheel::RandomQuanzhong(sTime);

    // The day's first spin, and a spin without any lives left, give prize 1 whatever was drawn.
    // The drawn slot is noted for the day all the same.
    const int Resutl = spins == 0 || IsOutOfLives() ? kLivesPrize : slot + 1;
    const bool hasTable = GameEntry::IsEnglish();
    iOverResult = Resutl;
    iOverResultiRewardID = hasTable ? CellOfPrize(Resutl, zhuanpanType::icon) : Resutl;
    iOverResultiRewardCount = hasTable ? CellOfPrize(Resutl, zhuanpanType::inumber) : 0;
    bFloat = false;

    _iNowZhuanGetTime = Util::GetNowTime();
    // Widened before the addition, so that a stored count at the top of int does not overflow.
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LotterCount + sTime,
                              Saturate(int64_t{spins} + 1));
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LotterLastTime, _iNowZhuanGetTime);
    prize_ = OwedRewards::Owe(
                 {RewardType(iOverResultiRewardID, static_cast<float>(iOverResultiRewardCount))})
                 .front();
  }
}

void LotterUIWindow::Reward() {
  // Lets the window close again and makes SetLotterTime look at the rest afresh. The rest has been
  // running since the draw, so the countdown starts a few seconds below the full five minutes.
  IsWatchClick = isTimeOver = false;
  if (WheelButton::current) WheelButton::current->SetLotterTime();
  UIManager::Reward({prize_});
  Log::Info("Lihai Lotter==== {}  {}", iOverResultiRewardID, Time::Now());
}

}  // namespace fp

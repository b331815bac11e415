/*
 * Plays out a won level. InitUI resets the panel, reports the win and waits for the title's
 * animation, which starts the stars; the last star, or the lack of any, leads through JinZuEnd to
 * OfferGold, and from there the panel takes taps. IsWin marks that stretch: while it holds, Update
 * passes taps on and a watched video can double the gold, and the tap that sends off the coins
 * ends it. The gold on offer is kept as the number in GoldNumText, which OfferGold writes and the
 * doubling and the coins read back.
 */
#include "level/panels/win_panel_ui.h"

#include "board/level_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/system/device.h"
#include "engine/system/input.h"
#include "engine/system/log.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/timer.h"
#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"
#include "level/game_scene.h"
#include "level/level_texts.h"
#include "level/panels/coin_fly.h"
#include "level/panels/result_panel.h"
#include "level/windows/play_window.h"
#include "platform/host/android_manager.h"
#include "platform/host/tambrel_app_interaction.h"
#include "platform/host/tambrel_system.h"
#include "platform/pages/common_reward_controller.h"

namespace fp {
namespace {

constexpr char kVideoZone[] = "WinFreeVideo";
constexpr float kStarInterval = 0.4f, kCoinInterval = 0.2f;

// Indexed by star, from 0: the scale a star drops from and the sound that starts with its fall.
constexpr struct {
  float fallsFromScale;
  const char* sound;
} kStars[] = {{7, "ui_winstar3"}, {6, "ui_winstar1"}, {5, "ui_winstar2"}};

constexpr struct {
  int level;
  const char* token;
} kMilestones[] = {{10, "lvl010"}, {30, "lvl030"}, {100, "lvl100"}};

// A milestone counts only while it is also the player's pass level: winning level 10 again with a
// pass level of 25 sends no event, though FinishLevel is still called.
void ReportWin() {
  const int level = LevelManager::Instance().iNowLevel;
  for (const auto& milestone : kMilestones) {
    if (milestone.level == level && UserData::Instance().GetPassLevel() == level) {
      AndroidManager::Instance().AddAdjustEvent(milestone.token);
    }
  }
  AndroidManager::Instance().FinishLevel(level);
}

// The star is active at scale 0, so it stays unseen through the delay; the zero-length tween then
// makes it jump to fromScale. It shrinks to 0.7, swells to 1.3 and settles at 1, 0.52 seconds in
// all.
void DropStar(GameObject& star, float fromScale, float delay) {
  star.SetScale(0).SetActive(true);
  tween::Sequence(star)
      .AppendInterval(delay)
      .Append(tween::Scale(star, fromScale, 0))
      .Append(tween::Scale(star, 0.7f, 0.3f).Eased(Ease::InOutSine))
      .Append(tween::Scale(star, 1.3f, 0.1f).Eased(Ease::OutSine))
      .Append(tween::Scale(star, 1, 0.12f).Eased(Ease::OutSine));
  Image& image = star.Get<Image>();
  image.color.a = 0.4f;
  tween::Fade(image, 1, 0.2f).Delay(delay);
}

}  // namespace

void WinPanelUI::OpenYanhua() {
  for (GameObject& fireworks : {lihua1, lihua3}) fireworks.SetActive(true);
}

void WinPanelUI::InitUI() {
  IsWin = false;
  for (GameObject& later : {GoldIcon, textwenzi, GoldObj, FreeVideo, JinzuSkeleton, BaoixngBG}) {
    later.SetActive(false);
  }
  for (GameObject& first : {StartBG1, StartBG2, StartBG3, shengliwenzi}) first.SetActive(true);
  textwenzi->Get<Text>()->text = WindowText("LoseUILevelRestartText");
  FreeVideoText->text = WindowText("WinReward");
  index = 1;
  shengliwenzi->Get<Skeleton>()->OnComplete([this](const std::string&) {
    Startani();
    BringBackWitch();
    ShowGoldCounter(GoldObj);
  });
  AudioPlayManager::PlaySFX2D("ui_win");
  GlobalEvent::AddEvent(*this, GameEventEnum::UIFlushChane,
                        [this] { RefreshGoldCounter(GoldObj); });
  ReportWin();
}

Routine WinPanelUI::IEStartani() {
  co_await Seconds(0.5f);
  const int stars = GameScene::Instance->gameStar;
  // With three stars the falls begin at 0, 0.4 and 0.8 seconds.
  for (int i = 0; i < stars; ++i) {
    DropStar(Star(i), kStars[i].fallsFromScale, kStarInterval * i);
    StartRoutine(Playfx_end_star(i, kStarInterval * i, 0.4f));
  }
  // No star is there to lead on to the gold, so it is done here.
  if (stars == 0) JinZuEnd(/*playFX=*/false);
}

Routine WinPanelUI::Playfx_end_star(int i, float delay, float fall) {
  co_await Seconds(delay);
  AudioPlayManager::PlaySFX2D(kStars[i].sound);
  co_await Seconds(fall);
  fx_end_star.Instantiate(Star(i));
  // Only the last star goes on, so the gold is offered once.
  if (i + 1 == GameScene::Instance->gameStar) JinZuEnd(/*playFX=*/false);
}

void WinPanelUI::JinZuEnd(bool playFX) {
  if (playFX) JinzuSkeleton->Get<Skeleton>()->Play("fx_jinzhu_end");
  Timer::DelayCallBack(*this, 1, [this] { OfferGold(); });
}

// A level with nothing owed shows neither gold nor video but still takes the tap that leads on;
// the text then reads "0", which FlyCoins can parse.
void WinPanelUI::OfferGold() {
  UserData& user = UserData::Instance();
  const int level = LevelManager::Instance().iNowLevel;
  // The save of the win has owed it already.
  const int gold = user.FirstWinGoldOwed(level);
  const bool isFirstWin = gold > 0;

  JinzuSkeleton->SetActive(false);
  GoldNumText->text = std::to_string(gold);
  GoldIcon->SetActive(isFirstWin);
  FreeVideo->SetActive(isFirstWin);
  FreeVideo->Get<Button>()->interactable = true;
  textwenzi->SetActive(true);
  IsWin = true;
}

void WinPanelUI::OnDestroy() { UserData::Instance().SettleFirstWinGold(); }

void WinPanelUI::OnApplicationQuit() { UserData::Instance().SettleFirstWinGold(); }

void WinPanelUI::Update() {
  if (IsWin && Input::RawPointer().pressed) OnTap(Input::RawPointer().position);
}

// A tap on a control acts and leaves the panel open to more taps; one elsewhere sends the coins
// off.
void WinPanelUI::OnTap(Vec2 screenPoint) {
  AudioPlayManager::PlaySFX2D("button");
  if (UIManager::GetNormalUICount() > 0) return;
  // A page that lies over the panel keeps its own taps.
  if (const Ref<GameObject> taker = EventSystem::Selected()) {
    if (!taker->IsUnder(gameObject())) return;
  }

  if (const Ref<GameObject> hit = CandyTouchChecker(screenPoint)) {
    if (hit->name == "FreeVideo") WatchWinVideo();
    if (hit->name == GoToWithDraw->name) GoToWithDrawFun();
    return;
  }
  if (const auto popup = CommonRewardController::instance;
      popup && popup->gameObject().IsActive()) {
    return Log::Info("The win panel waits for the reward popup");
  }
  AudioPlayManager::PlaySFX2D("ButtonClick");
  FlyCoins();
  // Ends the taps, and also keeps a video that finishes later from doubling gold that is already
  // flying.
  IsWin = false;
}

// It tries the point in every space that the camera knows; in practice the first decides. The
// level's walls, which reach into the view, are no controls and must not swallow a tap.
Ref<GameObject> WinPanelUI::CandyTouchChecker(Vec2 screenPoint) {
  Camera& camera = Camera::Main();
  const Vec2 size = Screen::Size();
  for (const Vec2& point : {camera.ScreenToWorld(screenPoint), camera.WorldToScreen(screenPoint),
                            camera.WorldToScreen(screenPoint) / size,
                            camera.ScreenToWorld(screenPoint * size), screenPoint / size}) {
    if (const auto hit = Physics::OverlapPoint(point, kControlLayer)) return hit->gameObject();
  }
  return {};
}

void WinPanelUI::GoToWithDrawFun() {
  TambrelAppInteraction::OpenAppPage(APP_PAGE_TYPE::BONUS_CASH);
}

void WinPanelUI::WatchWinVideo() {
  AudioPlayManager::PlaySFX2D("button");
  // The host may report the same video to the older adapter.
  AndroidManager::Instance().AskedForVideo(kVideoZone);
  TambrelSystem::instance->GameShowRewardVideoAd(
      "level_end_playad_get_double_cash",
      Owned(*this, [this](int isSuccess, const std::string& channel) {
        Log::Info("Video for double gold: {} {}", isSuccess, channel);
        // Success alone is not enough: the ask recorded under the same zone must still be there to
        // take.
        if (isSuccess == 1 && AndroidManager::Instance().TakeAskedVideo(kVideoZone)) {
          WatchVideoCallBack();
        }
      }));
}

// Hiding the video button also marks the doubling as done: a second call finds it inactive and
// returns.
void WinPanelUI::WatchVideoCallBack() {
  if (!IsWin || !FreeVideo->IsActiveSelf()) return;
  FreeVideo->SetActive(false);
  Tween pulse = tween::Sequence(*GoldIcon);
  for (const float scale : {1.2f, 1.f, 1.1f, 1.f}) {
    pulse.Append(tween::Scale(GoldIcon, scale, 0.2f).Eased(Ease::OutSine));
  }
  // The whole new sum is owed, not the extra: 50 on offer becomes 100.
  const int doubled = 2 * std::stoi(GoldNumText->text);
  UserData::Instance().OweFirstWinGold(LevelManager::Instance().iNowLevel, doubled);
  GoldNumText->text = std::to_string(doubled);
}

// 50 gold makes 10 coins, which set off 0.2 seconds apart; the last starts at 1.8 and lands at
// 2.6, before the next window opens at 3. With no gold there are no coins, and the window opens
// after 1 second.
void WinPanelUI::FlyCoins() {
  const int gold = std::stoi(GoldNumText->text);
  const int coins = gold / CoinFly::kGold;
  FreeVideo->Get<Button>()->interactable = false;
  gridBox.clear();
  textwenzi->SetActive(false);
  StartRoutine(ShowPlay(coins * kCoinInterval + 1));

  for (int i = 0; i < coins; ++i) {
    GameObject& coin = CoinsObj.Instantiate(CoinsPos->Parent()->Parent());
    gridBox.push_back(coin.SetLocalPosition(GoldIcon->LocalPosition()));
    coin.Get<CoinFly>()->Init(GoldObj->FindChild("GoldImage")->Parent(), kCoinInterval * i);
  }
  // What is left over after whole coins, as 3 of 53.
  GoldNumText->text = std::to_string(gold % CoinFly::kGold);
  GoldIcon->SetActive(false);
}

Routine WinPanelUI::ShowPlay(float time) {
  co_await Seconds(time);
  UIManager::OpenUIWindow<PlayWindow>();
}

}  // namespace fp

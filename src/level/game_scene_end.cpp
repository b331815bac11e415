// How a level is won or lost, and what a win leaves in the records.
#include "board/level_manager.h"
#include "board/ready_bubble_controller.h"
#include "board/remove_control.h"
#include "board/turn.h"
#include "engine/engine.h"
#include "engine/system/log.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/record_manager.h"
#include "framework/player/chest_progress.h"
#include "framework/player/map_data.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"
#include "level/game_scene.h"
#include "level/lesson_guide.h"
#include "level/result_panel_ui.h"
#include "level/streak/continuous_item_arranger.h"
#include "level/won_level.h"
#include "platform/host/android_manager.h"
#include "platform/host/player_prefs_manager.h"
#include "platform/host/tambrel_bridge.h"
#include "platform/host/tambrel_controller.h"
#include "platform/pages/float_red_envelope.h"

namespace fp {
namespace {

// Bounds of the aim sweep in FireBonusShot. The turn comes once the swing is at or past 5, so an
// odd start sweeps 1, 3, 5, 3, 1, -1 and an even one reaches 6 before it turns back.
constexpr int kWidestSwing = 5, kSwingStep = 2;
constexpr float kSlideSeconds = 0.8f;

void HideBanner() { TambrelController::GameToggleBanner(false, "game_start_hide"); }

// Moves the selection, not iNowLevel. After this the two differ, which is why the code that
// records a win reads iNowLevel.
void SelectNextLevel() {
  LevelManager& levels = LevelManager::Instance();
  levels.SetNowSelectLevel(levels.GetNowSelectLevel() + 1);
  MapData::Instance().GoNextMap();
}

}  // namespace

// More than a query. The first call that finds the turn won also keeps the win with the score and
// stars of that moment, so a player who leaves during the victory show still has a record to save.
// Later calls only answer.
bool GameScene::GetGameWin() {
  if (Turn::Instance().Now() != Turn::Phase::kWon) return false;
  if (!std::exchange(isWinKept, true)) {
    WonLevel::Keep(LevelManager::Instance().iNowLevel, gameScore, gameStar);
  }
  // The instance is tested before the flag is set, so an envelope that turns up after the first
  // winning call is still deleted by a later one.
  if (FloatRedEnvelope::Instance && !std::exchange(IsDeleteFloatRedEnvelope, true)) {
    FloatRedEnvelope::Instance->Delete();
  }
  return true;
}

void GameScene::PlayGameWin() {
  // Elves still in flight do not count yet: with a target of 5, 5 harvested and 2 flying, 5 - 2 =
  // 3 and the call returns. The flag sits behind the || and stays clear in that case, so a later
  // call can still start the show, and start it once.
  if (iHarvestNum - iNowMoveTargetNum < iTargetNum || std::exchange(isPlayGameWin, true)) return;
  GameWinFallBall();
}

void GameScene::GameWinFallBall() {
  Log::Info("    Victory drop   ");
  AudioPlayManager::PlaySFX2D("FireworkBurst");
  SwitchoverElfAni("happy", /*bLoop=*/true);
  if (LessonGuide::current) LessonGuide::current->HideGuiObj();
  // The loop walks a reversed copy of this copy, last bubble first, so changes that a removal
  // makes to the manager's own array cannot upset it.
  const std::vector<Ref<BubbleObj>> bubbles = GameManager::Instance->GetBubbleArray();
  for (BubbleObj& bubble : std::vector(bubbles.rbegin(), bubbles.rend())) {
    if (bubble.IsIdle()) bubble.RemoveBubble();
  }
  StartRoutine(GameWinShoot());
  // The level played: a win saved early, for a player who asked to leave, has selected the next.
  const int level = LevelManager::Instance().iNowLevel;
  if (WonLevel::TakeReport(level)) TambrelBridge::THIS().OnLevelWin(level);
}

// Turns the moves left into bonus shots a tenth of a second apart, waits until nothing falls and
// then until nothing pops, and brings in the win panel. With no moves left it goes straight to the
// waits.
Routine GameScene::GameWinShoot() {
  ReadyBubbleController::Instance->RemoveReadyBubble();
  AndroidManager::Instance().UpLevelData("win");
  for (int number = 1; MoveNum > 0; ++number) {
    // Lowered here and not through OperationMove, which would sound the warning at ten moves and
    // start a loss check at zero.
    --MoveNum;
    ShowMoves();
    FireBonusShot(number);
    co_await Seconds(0.1f);
  }
  while (GameManager::Instance->IsAnythingFalling()) co_await Seconds(0.1f);
  while (GameManager::Instance->IsAnythingPopping()) co_await Seconds(0.1f);
  co_await Seconds(0.8f);

  ClearScenery();
  AndroidManager::Instance().ShowInterstitialAd();
  ShowWinPanel();
  // The panel has only begun its slide at this point. Its InitUI runs on arrival, 0.8 seconds
  // later, and so after this save has set BeforeStar and selected the next level.
  Guarded([this] { SaveUserData(); });
}

void GameScene::FireBonusShot(int number) {
  const std::string key = GameManager::Instance->GetRandomKey();
  BubbleObj& bubbleObj = ReadyBubbleController::Instance->FetchAtLauncher();
  bubbleObj.Init({.key = key, .isReadyBubble = true});

  int& swing = iiOverShootBubbleCountIndex;
  bool& rising = biiOverShootBubbleCountIndexstate;
  // The direction changes only at the edges and is kept between shots. At 5 the sweep starts to
  // fall, at -5 to rise, and in between it goes on as before.
  if (std::abs(swing) >= kWidestSwing) rising = swing < 0;
  bubbleObj.GameOverShootBubble(swing, number);
  swing += rising ? kSwingStep : -kSwingStep;
}

// Writes the final result of the win, once. The flag is shared with OnDestroy, so whichever comes
// first does the saving.
void GameScene::SaveUserData() {
  if (std::exchange(isWinSaved, true)) return;
  const int level = LevelManager::Instance().iNowLevel;
  HideBanner();
  std::optional<WonLevel> won = WonLevel::Kept();
  // A record kept for another level must not be filled with this level's score, so a fresh one
  // replaces it.
  if (!won || won->level != level) won = WonLevel::Keep(level, gameScore, gameStar);
  if (WonLevel::TakeHook(level)) TambrelController::OnLevelWin();
  // The record dates from the moment the win was noticed. Points scored since then, and the stars
  // they brought, go in before it is saved.
  won->score = gameScore;
  won->star = gameStar;
  BeforeStar = won->Save();
  if (level <= MapData::iMaxLevelID) SelectNextLevel();
}

// A won level left before its save, by a change of scene or a quit, is saved as it stands. Its
// first-win gold, which no panel can offer any more, is paid. What the platform makes of the win
// comes in the scene that the player goes to; after a quit, at the next start.
void GameScene::OnDestroy() {
  if (!isWinKept) return;
  // After SaveUserData has run, the flag is already set and the win is not saved a second time.
  if (!std::exchange(isWinSaved, true)) WonLevel::SaveKept();
  UserData::Instance().SettleFirstWinGold();
  if (!Engine::QuitRequested()) WonLevel::RunOwedHook();
}

void GameScene::OnApplicationQuit() { OnDestroy(); }

// The flag lives both here and in Turn. Change it through this method, or the two will disagree.
void GameScene::SetCheckGameLose(bool running) {
  isCheckGameLose = running;
  Turn::Instance().SetLoseCheck(running);
}

// Waits for the last shot to play out before it decides on a loss. OperationMove starts it
// whenever the count stands at zero, and the flag turns away a second run while one is waiting.
Routine GameScene::CheckGameLose() {
  if (isCheckGameLose) co_return;
  SetCheckGameLose(true);
  while (!GetGameWin() && !Turn::Instance().IsSettled()) co_await Seconds(0.02f);
  // On a win the flag is left set, so a later call ends at its first line.
  if (GetGameWin()) co_return;

  RemoveControl::Instance().CheckFall(RemoveControl::kNow);
  // The count is read again because moves can arrive during the wait, for instance when the trail
  // of a bubble that gives three lands. Then play goes on.
  if (MoveNum == 0) {
    ReadyBubbleController::Instance->RemoveReadyBubble();
    PlayGameLose();
  }
  SetCheckGameLose(false);
}

// Does not end the level yet: it offers more moves. BuyMoveCallBack puts bought ones in, and
// GameLoseUI carries out the defeat.
void GameScene::PlayGameLose() {
  Log::Info("   Failure requires purchase steps   ");
  UIManager::OpenUIWindow("BuyBubbleMoveNumWindow");
}

// The parameter hides the member of the same name, so MoveNum here is the number bought, not the
// number left.
void GameScene::BuyMoveCallBack(int MoveNum) {
  OperationMove(MoveNum, /*isAdd=*/true, kShowCount);
  BuyBubbleAnim();
}

void GameScene::BuyBubbleAnim() { SwitchoverElfAni("worry_to_static"); }

void GameScene::GameLoseUI() {
  HideBanner();
  if (FloatRedEnvelope::Instance) FloatRedEnvelope::Instance->Delete();
  ClearScenery();
  AndroidManager::Instance().ShowInterstitialAd();
  AndroidManager::Instance().UpLevelData("fail");
  ContinuousItemArranger::Forfeit();
  ShowPanel(LosePanel, [this] { LosePanel->Get<ResultPanelUI>()->InitUI(); });
  TambrelBridge::THIS().OnLevelLost(LevelManager::Instance().GetNowSelectLevel());
}

// The witch is whisked off to the side, from where the panels bring her back.
void GameScene::ClearScenery() {
  if (LessonGuide::current) LessonGuide::current->ClearAway();
  ShowComboGlow(false);
  tween::LocalMoveY(GameOverMove1, -16, kSlideSeconds);
  tween::LocalMoveY(GameOverMove2, -16, kSlideSeconds);
  // Read before the sideways jump, so that the lift is measured from her old height: from (2, -3)
  // she is set at (-6, -3) and rises to 12.
  const Vec2 stand = GameOverMove3->LocalPosition();
  GameOverMove3->SetLocalPosition({stand.x - 8, stand.y}).SetYaw(180);
  tween::LocalMoveY(GameOverMove3, stand.y + 15, 0.1f);
  tween::AnchorMove(GameOverMoveUITop, {0, 100}, kSlideSeconds);
  tween::AnchorMove(GameOverMoveUIDown, {0, -60}, kSlideSeconds);
  if (walls) tween::Fade(walls, 0, kSlideSeconds);
}

void GameScene::ShowWinPanel() {
  ResultPanelUI& panel = WinPanel->Get<ResultPanelUI>();
  ShowPanel(WinPanel, [&panel] { panel.InitUI(); });
  // Starts together with the slide, while InitUI waits for the panel to arrive.
  panel.OpenYanhua();
}

// Switches on the panel asked for and the other one off, then slides it to the centre. onArrival
// runs when the slide ends, not before this method returns.
void GameScene::ShowPanel(GameObject& panel, std::function<void()> onArrival) {
  for (GameObject& each : {WinPanel, LosePanel}) each.SetActive(&each == &panel);
  tween::AnchorMove(panel, {0, 0}, kSlideSeconds).OnComplete(std::move(onArrival));
}

}  // namespace fp

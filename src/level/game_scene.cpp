// A level's set-up, its intro and its input gate.
#include "level/game_scene.h"

#include <fmt/core.h>

#include "board/camera_move.h"
#include "board/layers.h"
#include "board/level_manager.h"
#include "board/ready_bubble_controller.h"
#include "board/remove_control.h"
#include "board/turn.h"
#include "board/tutorial.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/alarm.h"
#include "engine/scene/template.h"
#include "engine/system/device.h"
#include "engine/system/input.h"
#include "framework/core/application_manager.h"
#include "framework/core/atlas_manager.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/player/map_data.h"
#include "framework/player/user_data.h"
#include "framework/startup/game_entry.h"
#include "framework/startup/transition_manager.h"
#include "framework/ui/ui_manager.h"
#include "level/game_control.h"
#include "level/streak/continuous_item_arranger.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/android_manager.h"
#include "platform/host/tambrel_controller.h"
#include "platform/pages/float_red_envelope.h"

namespace fp {
namespace {

constexpr float kIntroDelay = 0.5f;
// In world units.
constexpr float kParkedDepth = 5, kTopWallInset = 0.58f, kTallScreenInset = 0.7f;
// The speed is in units a second.
constexpr float kPanelLift = 1.1f, kPanelLiftOverHomeBar = 2.1f, kPanelSpeed = 60;

}  // namespace

void GameScene::Awake() {
  Instance = *this;
  Turn::Instance().Reset();
  if (!GameEntry::IsEnglish()) return;
  if (const Ref<GameObject> icon = GameObject::Find("TargetImg")) {
    icon->SetSize({116.64f, 123.84f}).Get<Image>()->sprite = Sprite("Icon/redpig");
  }
}

void GameScene::OnEnable() { TambrelController::GameToggleBanner(true, "game_start_show"); }

void GameScene::Start() {
  // Taken before anything can fail or leave the level, so that the picks are used up even when
  // InitData goes wrong below.
  TakePicks();
  GameManager& board = GameManager::Instance;
  AndroidManager& adapter = AndroidManager::Instance();
  board.listener = *this;
  ApplicationManager::SceneName = GameEntry::GameScene;
  for (GameObject& button : {testNextLevelBtn, testwinlBtn}) button.SetActive(adapter.GetCDK());
  if (GameManager::GetFullScreen()) GameOverMoveUITop->SetAnchoredPosition({0, -50});
  AudioPlayManager::PlayMusic2D("bg_music_main");

  CameraMove::Instance().InitData();
  RemoveControl::Instance().InitData();
  board.InitCamera();
  // Reads the size of the camera's view, so it stands after InitCamera.
  PlaceFixtures();
  ReadyBubbleController::Instance->Init();
  board.InitParent();
  if (!board.InitData()) {
    Log::Error("Data initialization failed");
    // Stops Update, which would otherwise run on a level without data until the scene has changed.
    board.isExitGame = true;
    StartRoutine(ReturnToMap());
    return;
  }
  adapter.UpLevelData("enter");

  board.InitBubble();
  InitTarget();
  InitDaoju();
  // Starts the intro, which goes on through MoveEnd, MoveDown, DownEnd and the ready-go banner to
  // ReadyGoEnd.
  Alarm::After(board, kIntroDelay, [] { CameraMove::Instance().UpMove(); });
  skelet = jlxzObj->Get<Skeleton>();
  // Redraws the prop buttons whenever the event is raised.
  GlobalEvent::AddEvent(*this, GameEventEnum::UIFlushChane, [this] { ReceviceDaojuChange(); });
  for (FZDownBorder& bucket : Buckets()) bucket.InitFZ();
  // With a tutorial present, its permissions are all withdrawn at set-up, and GameControl refuses
  // to aim without shootBubble.
  if (Tutorial::current) Tutorial::current->SetAllPermissions(false);

  adapter.StartLevel(LevelManager::Instance().iNowLevel);
  InitCurrentMapImage();
  if (!TambrelAppEnvironment::isFake) LoadRedEnvelope();
  TambrelController::OnLevelEnter();
  if (TambrelAppEnvironment::isFake) {
    targetImg->sprite = Sprite("Common/game_icon_elf_1_fake");
    targetImg->SetNativeSize();
  }
}

void GameScene::LoadRedEnvelope() {
  Instantiate(FloatRedEnvelope::kTemplate, Camera::Main()->gameObject().FindChild("RedEnvelope"))
      .Get<FloatRedEnvelope>()
      ->Init();
}

Routine GameScene::ReturnToMap() {
  // A change of scene that is asked for during another is dropped.
  while (TransitionManager::Instance()->m_isTransition) co_await NextFrame();
  GameEntry::ChangeScene(GameEntry::LevelScene);
}

void GameScene::PlaceFixtures() {
  orthographicSize = Camera::Main()->orthographicSize;
  // Parks the panel below the view until MoveDown raises it: with a view size of 10 it waits at
  // -15.
  DownObject->SetLocalPosition({0, -orthographicSize - kParkedDepth});
  // A view size of 10 puts the top wall at 9.42, or at 8.72 on a full screen.
  const float top =
      orthographicSize - kTopWallInset - (GameManager::GetFullScreen() ? kTallScreenInset : 0);
  TopBorder->SetPosition({0, top});
  TopBorder2->SetLocalPosition({0, top});
}

void GameScene::InitTarget() {
  const LevelManager& level = LevelManager::Instance();
  gameScore = gameStar = CurrerStar = 0;
  iNowMoveTargetNum = iNowMoveTextNum = iHarvestNum = 0;
  iTargetNum = level.iLevelCount;
  // Has to follow the resets and iTargetNum, since it tells the turn how the counts compare.
  NoteTargets();
  MoveNum = level.InitBubbleCount;
  scoreText->text = "0";
  scoreProgress->fillAmount = 0;
  for (Image& star : {startImg1, startImg2, startImg3}) star.SetEnabled(false);
  ShowTargets();
  ShowMoves();
  levelText->text = fmt::format("LV.{}", level.iNowLevel);
}

void GameScene::InitCurrentMapImage() {
  Guarded([this] {
    const int chapter = MapData::Instance().GetMapForLevelID(LevelManager::Instance().iNowLevel);
    // The number is padded to two digits: chapter 3 gives map_03. Both pictures get the same
    // sprite.
    srCurrentMapEndLevel->sprite = srCurrentMapPlay->sprite = AtlasManager::me().GetSprite(
        fmt::format("map_{:02}", chapter), AtlasManager::AtlasType::mapImage);
  });
}

// The same call has two meanings: during the intro the panel comes up next, and once play has
// begun the event belongs to RemoveControl.
void GameScene::MoveEnd() { initEnd ? RemoveControl::Instance().MoveEnd() : MoveDown(); }

void GameScene::MoveDown() {
  // Taken from the proportions: 1170 by 2532 counts, since 2340 is less than 2532, and 750 by 1334
  // does not.
  const bool hasHomeBar =
      Device::platform == RuntimePlatform::IPhone && Screen::width * 2 < Screen::height;
  const float lift = hasHomeBar ? kPanelLiftOverHomeBar : kPanelLift;
  // Measured to the lower edge of the view, without the lift. Parked 5 units below it, the panel
  // takes 5 / 60, about 0.08 seconds.
  const float distance = std::abs(DownObject->LocalPosition().y + orthographicSize);
  tween::LocalMove(DownObject, {0, -orthographicSize + lift}, distance / kPanelSpeed)
      .OnComplete([this] { DownEnd(); });
}

void GameScene::DownEnd() {
  ReadyBubbleController::Instance->InitReadyBubble();
  UIManager::OpenUIWindow("ReadyGoUIWindow");
  // Set before the turn begins play, because HasPlayBegun reports it and MoveEnd chooses its
  // branch by it.
  initEnd = true;
  Turn::Instance().BeginPlay();
}

void GameScene::ReadyGoEnd() {
  UserData& user = UserData::Instance();
  if (ContinuousItemArranger::AppliesToLevel()) {
    // The rewards add up: a streak of 1 gives the magic power, 2 adds the first skill and 3 or
    // more the second as well. Where the streak does not apply, the flags keep their values.
    const int streak = ContinuousItemArranger::gSequenceCount;
    user.PlaySkillUseMagicPower = streak > 0;
    user.PlaySkillUse1ByContinuousWin = streak > 1;
    user.PlaySkillUse2ByContinuousWin = streak > 2;
  }
  // With nothing to play in, it goes straight on to the tutorial.
  StartRoutine(InitPropSkillAni());
  if (FloatRedEnvelope::Instance) FloatRedEnvelope::Instance->StopTiming = false;
}

bool GameScene::IsShotFlying() const { return GameControl::Instance->isShooting; }

// A chain of gates in which the first that closes ends the frame. A won level comes before input,
// and input waits while a change of the moves is in flight or none are left.
void GameScene::Update() {
  if (GameManager::Instance->isExitGame) return;
  if (GetGameWin()) return PlayGameWin();
  if (iNowMoveTextNum != 0 || MoveNum == 0) return;

  // A touch that the canvas took never shows here.
  const PointerState pointer = Input::Pointer();
  if ((pointer.held || pointer.released) && GameManager::Instance->IsAnythingPopping()) return;
  const Turn& turn = Turn::Instance();
  if (turn.IsScrolling()) {
    // In play the scroll is hurried unless a normal window is open; during the intro it is hurried
    // only while the player holds a finger down.
    if (initEnd ? UIManager::GetNormalUICount() == 0 : pointer.held) {
      CameraMove::Instance().QuickMove();
    }
    return;
  }
  // A tap that the queue or a bucket took must not go on to GameControl, which would fire a shot
  // on the same release.
  if (!turn.TakesInput() || (pointer.released && HandleTap(pointer.position))) return;
  GameControl::Instance->OnUpdate();
}

Ref<Collider> GameScene::TouchChecker(Vec2 mouseposition) const {
  const Vec2 point = Camera::Main()->ScreenToWorld(mouseposition);
  const Ref<Collider> control =
      Physics::OverlapPoint(point, layer::kChangeBubble | layer::kUseSkill);
  // May be null, when nothing lies under the point.
  return control ? control : Physics::OverlapPoint(point);
}

bool GameScene::HandleTap(Vec2 screenPoint) {
  const Ref<Collider> touched = TouchChecker(screenPoint);
  if (!touched) return false;
  if (touched->Layer() == layer::kChangeBubble) {
    touched->Get<ReadyBubbleController>()->ChangeBubble();
    // The release ends here and never reaches GameControl, so the aim that led up to it has to be
    // dropped by hand.
    GameControl::Instance->CancelFireBubble(GameControl::kGivenUp);
    return true;
  }
  // Any other collider leaves the tap unhandled, and it goes on as the release of a shot.
  if (touched->Layer() != layer::kUseSkill) return false;
  touched->gameObject().Parent()->Get<FZDownBorder>()->UseSkill();
  return true;
}

void GameScene::OpenPauseUI() {
  // A won level is saved only after its bonus shots, and a quit from the pause would lose it.
  if (Turn::Instance().Now() == Turn::Phase::kWon || !Tutorial::Allows(&Tutorial::usePause)) {
    return;
  }
  UIManager::OpenUIWindow("PauseUIWindow");
  AndroidManager::Instance().UpLevelData("pause");
}

void GameScene::TestGameWin() {
  iHarvestNum = iTargetNum;
  // Has to follow the change of the count, or the turn would not learn that the target is reached.
  NoteTargets();
}

void GameScene::TestNext() {
  LevelManager& levels = LevelManager::Instance();
  // The selection moves first, since the same scene is then loaded afresh for it.
  levels.SetNowSelectLevel(levels.GetNowSelectLevel() + 1);
  GameEntry::ChangeScene(GameEntry::GameScene);
}

void GameScene::Test1() { GameEntry::ChangeScene(GameEntry::LevelScene); }

}  // namespace fp

/*
 * Sets up the map scene and keeps it pointed at the level to play. Init prepares the player's data
 * and the top bar, then Init2 fills the map before anything asks it for a button, scrolls to the
 * next level and reports to the platform. Every scroll goes through ScrollTo, which also builds
 * the buttons that come into view. The guide finger and the loading cover are brought in on
 * request.
 */
#include "meta/map/level_scene.h"

#include "board/level_manager.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/core/application_manager.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/global_event.h"
#include "framework/core/record_manager.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/startup/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "level/won_level.h"
#include "meta/map/chapter_caption.h"
#include "meta/map/level_avatar.h"
#include "meta/map/level_map_manage.h"
#include "meta/top_bar/top_ui_window.h"
#include "platform/host/tambrel_bridge.h"
#include "platform/host/tambrel_controller.h"
#include "platform/pages/daily/daily_system.h"

namespace fp {
namespace {

constexpr int kStartingGold = 1000;
constexpr float kFocusHeight = 500;  // canvas units above the bottom of the screen
constexpr Vec2 kAvatarLift{0, 0.55f};

}  // namespace

void LevelScene::Init() {
  // Start-up has set this on the first launch, so only wiped records lead here.
  if (UserData::Instance().IsFirstLaunch()) {
    Log::Info("==== FirstInGame");
    UserData::Instance().SetLoveCount(UserData::iLoveMaxAll);
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstInGame, 1);
    UserData::Instance().SetUserGold(kStartingGold);
    LevelManager::Instance().SetNowSelectLevel(1);
  }
  UIManager::OpenUIWindow<TopUIWindow>();
  Init2();
}

void LevelScene::Init2() {
  ApplicationManager::SceneName = GameEntry::LevelScene;
  DailySystem::DailyCheck();
  // Fills the button list that ShowNextLevel reads further down.
  LevelMapManage::Instance->iStart();
  AudioPlayManager::PlayMusic2D("bg_music_map");
  SetLotterTime();
  InitBoxSlider();
  InitLanguage();
  ReceviceJinzhuGoldChange();
  GlobalEvent::AddEvent(*this, GameEventEnum::UIFlushChane, [this] { ReceviceJinzhuGoldChange(); });
  GlobalEvent::AddEvent(*this, GameEventEnum::UIFlushChane, [this] { ReceviceGoldChange(); });

  ShowNextLevel();
  TambrelBridge::THIS().GameInitCompleted();
  // A win that the game left before the platform heard of it, in an earlier run.
  WonLevel::RunOwedHook();
}

void LevelScene::ShowNextLevel() {
  const LevelMapManage& map = *LevelMapManage::Instance;
  const GameObject& next = map.getCurrentLevelObject();
  // A lower value shows more of the road above. Near the start the computed height can exceed the
  // present one; taking the smaller keeps the map from being pushed up past where it stands.
  const float height = std::min(ScrollView->AnchoredPosition().y, ScrollHeightFor(next));
  ScrollTo(clearHeight ? clearHeight(height, next) : height);
  GameObject& avatar = *LevelAvatar;
  // kAvatarLift is in world units, while the lean is worked out in those of the avatar's parent.
  const float lift = Length(avatar.Parent()->ToWorld().Inverse().Vector(kAvatarLift));
  const float lean = avatarLean ? avatarLean(map.NextLevel(), lift) : 0;
  // The lift is turned along with the avatar, so a leaning marker still stands on its button and
  // not beside it.
  avatar.SetRotation(lean).SetPosition(next.Position() +
                                       Affine::From({}, lean).Vector(kAvatarLift));
  avatar.Get<Common::LevelAvatar>()->StartFloatingAnimation();
}

void LevelScene::OnEnable() { TambrelController::GameToggleBanner(1, "levelscene_start_show"); }

void LevelScene::OnDisable() { TambrelController::GameToggleBanner(0, "levelscene_end_hide"); }

void LevelScene::Update() {
  SetLotterTime();
  UpdateSignReminder();
}

float LevelScene::ScrollHeightFor(const GameObject& button) const {
  const Affine toView = ScrollRect->gameObject().ToWorld().Inverse();
  // The distance from the button to the content's origin does not change with scrolling, so the
  // result is the same wherever the map stands. A button 2000 units above the origin gives -2000 +
  // 500 = -1500.
  return toView.Vector(ScrollView->Position() - button.Position()).y + kFocusHeight;
}

void LevelScene::ScrollTo(float height) {
  ScrollView->SetAnchoredPosition({ScrollView->AnchoredPosition().x, height});
  // Leftover momentum from a drag would carry the map away from the new position.
  ScrollRect->StopMovement();
  ScrollRect->vertical = true;
  // Builds at once, so that a far jump does not wait for the map's own LateUpdate.
  LevelMapManage::Instance->BuildButtonsInView();
}

Ref<GameObject> LevelScene::FindGuideFinger() { return GameObject::Find("finger"); }

GameObject& LevelScene::getCurrentLevelObject() const {
  constexpr int kEvery = LevelMapManage::kLevelsPerBox;
  const auto& buttons = LevelMapManage::Instance->lstLevelBt;
  // The next box level after those passed: 4 passed gives (4 / 3 + 1) * 3 = 6, and 6 passed gives
  // 9. Past the end, 1101 is cut to the last button below.
  const int level = (UserData::Instance().GetPassLevel() / kEvery + 1) * kEvery;
  Log::Info("{}", level - 1);
  return *buttons.at(std::min<int>(level, buttons.size()) - 1);
}

void LevelScene::GuideFinger(bool isBox) {
  const Ref<GameObject> finger = FindGuideFinger();
  if (!finger) return;
  const LevelMapManage& map = *LevelMapManage::Instance;
  const GameObject& target = isBox ? getCurrentLevelObject() : map.getCurrentLevelObject();
  // Under the map's content the finger scrolls along with its button. The position is set
  // afterwards, because the move does not keep the old one.
  finger->SetParent(map.levelButtons->Parent(), /*keepWorld=*/false);
  finger->SetPosition(target.Position());
  ScrollTo(ScrollHeightFor(target));
}

void LevelScene::InitMapName(int mapindex) {
  MapName->text = ChapterName(mapindex);
  MapLevel->text = ChapterLevels(mapindex);
}

void LevelScene::ShowLodingUI() {
  LodingUI->SetActive(true);
  // The timer of an earlier call would otherwise hide the renewed cover before its second is over.
  StopRoutine(loadingCover_);
  loadingCover_ = StartRoutine(IEShowLodingUI());
}

Routine LevelScene::IEShowLodingUI() {
  co_await Seconds(1);
  HideLoadingUI();
}

void LevelScene::HideLoadingUI() {
  LodingUI->SetActive(false);
  // Hiding the cover early also ends its timer, which could otherwise close a cover shown later.
  StopRoutine(loadingCover_);
}

}  // namespace fp

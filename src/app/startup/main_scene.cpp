#include "app/startup/main_scene.h"

#include <nlohmann/json.hpp>

#include "app/startup/entry_object.h"
#include "app/wiring/wiring.h"
#include "engine/animation/tween.h"
#include "engine/system/log.h"
#include "engine/ui/image.h"
#include "framework/core/application_manager.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/record_manager.h"
#include "framework/core/strings.h"
#include "framework/core/util.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/startup/transition_manager.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/android_manager.h"
#include "platform/host/player_prefs_manager.h"
#include "platform/host/tambrel_app_interaction.h"
#include "platform/host/tambrel_system.h"
#include "platform/pages/daily/daily_system.h"
#include "platform/pages/pages_controller.h"

namespace fp {
namespace {

constexpr const char* kGroup = UserDataKey::Group;

void StoreRegistrationTimeOnce() {
  if (!RecordManager::GetStringRecord(kGroup, UserDataKey::RegTime, "").empty()) return;
  RecordManager::SaveRecord(kGroup, UserDataKey::RegTime, Util::GetNowTime());
}

// The withdraw activity's seven days count from it.
void StoreFirstLoginTimeOnce() {
  constexpr const char* kKey = TAMBRELPLAYERPRFEFTYPE::FIRSTLOGINTIME;
  const bool known = PlayerPrefsManager::ISHaveKey(kKey);
  if (!known) PlayerPrefsManager::SetData(kKey, Util::GetNowTime());
  Log::Info("{} {}", kKey, known ? "was stored before" : "is stored now");
}

// The withdraw window forgets its chosen tab as it closes, which a run that was killed never did.
// Left behind, the choice would pass for today.
void ForgetChosenWithdrawDay() {
  PlayerPrefsManager::DeleteKey(TAMBRELPLAYERPRFEFTYPE::SELECTDAYINDEX);
}

void ReportUser() {
  const UserData& user = UserData::Instance();
  AndroidManager::Instance().UpdataALY(
      fmt::format("LogType:UserDataLog|ResTime:{}|Login:{}|MaxLevel:{}|UserGold:{}",
                  AndroidManager::RegistrationTime(), Util::GetNowTime2(), user.GetPassLevel(),
                  user.GetUserGold()));
}

// After the bootstrap scene, the fade that brought this one may still run and would drop the
// change.
Routine EnterLevelScene() {
  while (TransitionManager::Instance()->m_isTransition) co_await NextFrame();
  GameEntry::ChangeScene(GameEntry::GameScene);
}

}  // namespace

void MainScene::Start() {
  if (Instance) {
    Destroy(gameObject());
    ShowLevelMap();
    return;
  }
  Instance = *this;
  if (KeepOnLoad) gameObject().KeepAcrossScenes();
  InitClientData();
}

void MainScene::InitClientData() {
  TambrelApp::TambrelSystem& platform = *TambrelSystem::instance;
  // Before `initialize`, which in the editor delivers the account at once.
  platform.SetOnUserInfoUpdatedCallback(Owned(*this, [this] { OnUserInfo(); }));
  platform.initialize({{"isOversea", false}, {"isFake", false}, {"deviceCountry", "cn"}});
  platform.SetNativeShowRewardWindowCallback([](int cash, const std::string& format) {
    Log::Info("The host shows a reward of {}, as \"{}\"", cash, format);
    PagesController::ShowCommonRewardPage({cash, format}, /*isDouble=*/false);
  });
  TambrelAppInteraction::GameToggleLuckyBag(1, 0, 0.5f);
}

void MainScene::OnUserInfo() {
  if (!std::exchange(isFirstCallback, false)) return;
  if (ToLower(TambrelAppEnvironment::environment) == "debug") {
    Log::Info("debug");
    DailySystem::AutoAddDay();
  }
  EntryObject::Init();
  splash_bg->GetInChildren<Image>()->sprite = GameEntry::loadingBG;
  InitGame();
}

void MainScene::InitGame() {
  Log::Info("The game starts");
  EntryObject::ConsoleOutPutPlayerPrefs();
  if (clearAllSaveData) {
    RecordManager::CleanAllRecord();
    PlayerPrefsManager::ClearData();
  }
  StoreRegistrationTimeOnce();
  ApplicationManager::SceneName = GameEntry::MainScene;
  AudioPlayManager::PlayMusic2D("bg_music_main_1");
  ReportUser();
  StoreFirstLoginTimeOnce();
  ForgetChosenWithdrawDay();
  ChangeScene();
}

void MainScene::ChangeScene() {
  if (!UserData::Instance().IsFirstLaunch()) {
    FadeSplash(2.1f);
    ShowLevelMap();
    return;
  }
  UserData::Instance().SetLoveCount(UserData::iLoveMaxAll);
  RecordManager::SaveRecord(kGroup, UserDataKey::FirstInGame, 1);
  SelectFirstLevel();
  StartRoutine(EnterLevelScene());
  FadeSplash(1.1f);
}

void MainScene::FadeSplash(float seconds) {
  // It stands nearly whole until the end, so that the title can be read however soon the account
  // arrived, and what starts behind it does not read through it.
  tween::Fade(*splash_bg, 0, seconds).Eased(Ease::InQuart).OnComplete([splash = splash_bg] {
    splash->SetActive(false);
  });
}

void InitScene::Start() {
  if (clearAllSaveData) RecordManager::CleanAllRecord();
  StoreRegistrationTimeOnce();
  GameEntry::ChangeScene(GameEntry::MainScene);
}

}  // namespace fp

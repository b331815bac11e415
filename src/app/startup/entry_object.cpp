/*
 * Brings up the game's long-lived entry object once the account is known. Init creates it and
 * settles the build flavour, the frame rate and the loading picture, which MainScene reads
 * straight after the call. Awake starts the managers and then loads the data, and Start prepares
 * the music, creates the play window and fills in the player's city and address. The stored
 * records and UserData are the state that these steps share with the rest of the game.
 */
#include "app/startup/entry_object.h"

#include "engine/animation/tween.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "framework/core/application_manager.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/audio/volume_keys.h"
#include "framework/core/record_manager.h"
#include "framework/core/singleton_component.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/ui/ui_manager.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/android_manager.h"
#include "platform/host/player_prefs_manager.h"
#include "platform/host/remote_config_controller.h"
#include "platform/pages/withdraw/ui_window_manager.h"

namespace fp {
namespace {

// The game never looks the player's whereabouts up; these stand in for them.
void LoadWhereabouts() {
  UserData& user = UserData::Instance();
  // "no" is the fallback for a record that does not exist. The city and the ip are saved together,
  // so a missing ip stands for both.
  if (RecordManager::GetStringRecord(UserDataKey::Group, UserDataKey::ip, "no") == "no") {
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::city, "unkcity");
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ip, "0.0.0.0");
  }
  // Reading back from the records gives a first run and later runs the same path: the first gets
  // what was saved just above, later ones whatever is stored.
  user.city = RecordManager::GetStringRecord(UserDataKey::Group, UserDataKey::city, "no");
  user.ip = RecordManager::GetStringRecord(UserDataKey::Group, UserDataKey::ip, "no");
}

}  // namespace

void EntryObject::Init() {
  Instance = CreateKeptObject("[GameEntry]").Add<EntryObject>();
  RemoteConfigController();
  // Fixed here for the whole run from the platform's isOversea, which must therefore be settled
  // before Init is called.
  buildType = TambrelAppEnvironment::isOversea ? BuildType::GoogleEN : BuildType::ChinaCN;
  Device::targetFrameRate = 60;
  loadingBG = Sprite(IsEnglish() ? "LoadingScene/splash_en" : "LoadingScene/splash");
}

void EntryObject::Awake() {
  ApplicationManager::Init();
  UIManager::Init();
  AndroidManager::Init();
  AudioPlayManager::Init();
  UIWindowManager::Init();
  // Comes after the managers' Init calls, so whatever it loads can count on them.
  InitData();
  tween::Move(gameObject(), {0, 0}, 0.1f);
}

void EntryObject::Start() {
  InitAudio();
  UIManager::CreateUIWindow("PlayWindow");
  LoadWhereabouts();
}

void EntryObject::InitAudio() {
  for (const char* track : {"bg_music_main_1", "bg_music_main", "bg_music_map"}) {
    AudioPlayManager::LoadMusic(track);
  }
  // The volumes in force were read before this, so a lowered one lasts for one more run.
  RecordManager::SaveRecord(GameSettingDataKey::Group, GameSettingDataKey::MusicVolume, 1);
  // Writes the record only; the volume already in use is not touched here.
  RecordManager::SaveRecord(GameSettingDataKey::Group, GameSettingDataKey::SFXVolume, 1);
}

void EntryObject::ConsoleOutPutPlayerPrefs() {
  using Key = TAMBRELPLAYERPRFEFTYPE;
  // The auto parameter keeps the type of each fallback, so WITHDRAWPROGRESS is asked for as a
  // float and the others as ints. Changing 0.f to 0 would change the type of that request.
  const auto write = [](const char* key, auto fallback) {
    Log::Info("<color=#00ff00>{} = {}</color>", key, PlayerPrefsManager::GetData(key, fallback));
  };
  write(Key::FIRSTLOGINTIME, 0);
  write(Key::WITHDRAWPROGRESS, 0.f);
  write(Key::ISBOOLWITHDRAWCASH, 0);
  write(Key::TOTALOPENBOXCOUNT, 0);
  write(Key::TOTALPASSLEVELCOUNT, 0);
  write(Key::TOTALSHOOTBUBBLECOUNT, 0);
  write(Key::TOTALATACTHLEVELCOUNT, 0);
}

}  // namespace fp

/*
 * Dispatches the host's messages by name to their callbacks and writes level events to the log.
 * UpLevelData gathers its figures through LevelFacts::hook, which must be set before it is called,
 * and formats them into one line of named fields that UpdataALY logs.
 */
#include "platform/host/android_manager.h"

#include "engine/system/device.h"
#include "engine/system/log.h"
#include "framework/core/record_manager.h"
#include "framework/core/singleton_component.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "platform/host/platform_hooks.h"

namespace fp {

void AndroidManager::Init() { instance_ = CreateKeptObject(kObjectName).Add<AndroidManager>(); }

// The result tells whether the name was known; for another name no callback runs and `text` is
// ignored.
bool AndroidManager::OnMessage(const std::string& message, const std::string& text) {
  if (message == "VideoAdCallBack") {
    VideoAdCallBack(text);
  } else if (message == "PaySuccessCallBack") {
    PaySuccessCallBack(text);
  } else if (message == "PayFailureCallBack") {
    PayFailureCallBack(text);
  } else {
    return false;
  }
  return true;
}

void AndroidManager::OnApplicationQuit() { UserData::Instance().SettlePiggyBank(); }

void AndroidManager::UpLevelData(const std::string& state) {
  // The moves left are read once because two fields depend on them. With a ShotCount of 20 and 8
  // moves left, the line ends in "NowMoveCount:8|MoveCount:12".
  const int movesLeft = LevelFacts::hook->MovesLeft();
  UpdataALY(fmt::format(
      "LogType:LevelLog|ThisLevelId:{}|LevelState:{}|ResTime:{}|NowMoveCount:{}|MoveCount:{}",
      LevelFacts::hook->PlayedLevel(), state, RegistrationTime(), movesLeft,
      LevelFacts::hook->ShotCount() - movesLeft));
}

std::string AndroidManager::RegistrationTime() {
  // The last argument is the fallback for a player whose registration time has no record.
  return RecordManager::GetStringRecord(UserDataKey::Group, UserDataKey::RegTime, "19900101");
}

// The line goes to the log at info level and nowhere else.
void AndroidManager::UpdataALY(const std::string& line) { Log::Info("=====> UpdataALY:{}", line); }

void AndroidManager::ShowInterstitialAd() {
  Log::Info("====ShowInterstitialAd==== iNowPassLevelID    {}",
            UserData::Instance().GetPassLevel());
}

void AndroidManager::StartLevel(int level) { Log::Info("=====> StartLevel:{}", level); }

void AndroidManager::FinishLevel(int level) { Log::Info("=====> FinishLevel:{}", level); }

void AndroidManager::FailLevel(int level) { Log::Info("=====> FailLevel:{}", level); }

std::string AndroidManager::GetIP() {
  Log::Info("=====> GetIP");
  return "";
}

std::string AndroidManager::GetVersionCode() {
  // An empty device version is replaced, so the result is not empty.
  return Device::appVersion.empty() ? "1.0.0" : Device::appVersion;
}

}  // namespace fp

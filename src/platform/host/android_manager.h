// The older adapter to the host. It turns a watched video, named by its zone, and a purchase, named
// by its product id, into effects in the game; and it is where the level reports end, in the log.
#pragma once

#include <set>
#include <string>

#include "engine/scene/component.h"

namespace fp {

class AndroidManager : public Component {
 public:
  // What the host addresses its messages to.
  static constexpr char kObjectName[] = "AndroidManager";
  // The host is sent neither zone nor product id. The desktop host reads them after these in the
  // log.
  static constexpr char kVideoLogLine[] = "=====> ShowVideoAd:";
  static constexpr char kPayLogLine[] = "=====> Pay:";

  static void Init();
  // Throws before Init.
  static AndroidManager& Instance() { return *instance_; }

  void ShowVideoAd(const std::string& zone);
  // A zone pays only for a video that the game asked for, once. A window that asks the platform
  // system for a video that a zone pays for says so first, and its own result takes the video as
  // a report here would: whichever comes first pays.
  void AskedForVideo(const std::string& zone);
  // True once for each zone asked; otherwise false, with a log line.
  bool TakeAskedVideo(const std::string& zone);
  void VideoAdCallBack(const std::string& zone);

  // The game starts no purchase: this only logs.
  void Pay(const std::string& sku);
  void PaySuccessCallBack(const std::string& sku);
  void PayFailureCallBack(const std::string& sku);
  // Grants every row of the gold shop that has this product id.
  void PayReward(const std::string& sku);

  void UpLevelData(const std::string& state);
  void UpdataALY(const std::string& line);
  // As the report lines give it.
  static std::string RegistrationTime();
  void ShowInterstitialAd();
  void StartLevel(int level);
  void FinishLevel(int level);
  void FailLevel(int level);
  // No attribution service is connected.
  void AddAdjustEvent(const std::string& /*token*/) {}

  // The developer switch: 0 for players. Only tests set it.
  int GetCDK() const { return developerSwitch; }
  static inline int developerSwitch = 0;

  std::string GetIP();
  std::string GetVersionCode();

 private:
  bool OnMessage(const std::string& message, const std::string& text) override;
  // A piggy bank bought in the last frames has no time left to break: it pays now.
  void OnApplicationQuit() override;

  static inline Ref<AndroidManager> instance_;
  std::set<std::string> askedZones_;  // whose video has not paid yet
};

}  // namespace fp

// The platform system component: it starts the platform, asks for rewarded videos and receives the
// host's three messages. Its object survives scene changes.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/scene/component.h"

namespace fp::TambrelApp {

using OnUserInfoUpdated = std::function<void()>;
using ShowRewardVideoCallback = std::function<void(int isSuccess, const std::string& channel)>;
using ShowRewardWindowCallback =
    std::function<void(int rewardCashAmount, const std::string& rewardCashFormat)>;

class TambrelSystem : public Component {
 public:
  // What the host addresses its messages to.
  static constexpr char kObjectName[] = "TambrelSystem";

  static inline Ref<TambrelSystem> instance;

  // On a device this only tells the host that the game is ready. In the editor `config` is fed
  // back at once as the account environment, and the game logs in by itself.
  void initialize(const nlohmann::json& config);

  void SetOnUserInfoUpdatedCallback(OnUserInfoUpdated callback);
  void SetNativeShowRewardWindowCallback(ShowRewardWindowCallback callback);

  // The callback stays until the next request replaces it, so wrap one that captures a scene
  // object in Owned(). In the editor it runs at once, with success.
  void GameShowRewardVideoAd(const std::string& channel, ShowRewardVideoCallback callback);

  // The host's messages. Each throws, and runs no callback, when its text is malformed.
  void NativeSetUserInfo(const std::string& text);
  void NativeShowRewardVideoAd(const std::string& text);
  void NativeShowRewardWindow(const std::string& text);

 private:
  void Awake() override;
  bool OnMessage(const std::string& message, const std::string& text) override;

  OnUserInfoUpdated _onUserInfoUpdated = [] {};
  ShowRewardVideoCallback _showRewardVideoCallback = [](int, const std::string&) {};
  ShowRewardWindowCallback _showRewardWindowCallback = [](int, const std::string&) {};
};

}  // namespace fp::TambrelApp

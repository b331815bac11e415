#include "platform/host/tambrel_app_system.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <regex>

#include "engine/system/device.h"
#include "engine/system/log.h"
#include "framework/core/strings.h"
#include "platform/client/json_fields.h"
#include "platform/client/tambrel_app_api.h"
#include "platform/client/tambrel_app_currency.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/tambrel_app_interaction.h"

namespace fp::TambrelApp {
namespace {

using Json = nlohmann::json;

// At any depth. An "environment" of the wrong kind goes too: it may be the object in quotes.
void BlankSecrets(nlohmann::ordered_json& json) {
  if (!json.is_structured()) return;
  for (const auto& [key, value] : json.items()) {
    if (key == "token" || key == "mac" || (key == "environment" && !value.is_object())) value = "";
    BlankSecrets(value);
  }
}

// The host's reward window shows its format after the currency sign, so it is an amount too.
bool IsShownAmount(const std::string& format) {
  static const std::regex kPlainAmount("[0-9]+(\\.[0-9]+)?");
  return std::regex_match(format, kPlainAmount);
}

// None, with one log line, when the amount is one that cannot be: not a whole number, below 0, or
// more than the platform can hold. A missing amount fails as a missing field does.
std::optional<int> RewardWindowCash(const Json& reward, const std::optional<std::string>& format) {
  constexpr char kCash[] = "rewardCashAmount";
  const auto given = reward.find(kCash);
  if (given == reward.end() || given->is_null()) return RequiredInt(reward, kCash);  // throws
  std::optional<int64_t> cash;
  try {
    cash = IntegerField(reward, kCash);
  } catch (const std::runtime_error&) {
  }
  if (cash && TambrelAppCurrency::IsCashAmount(*cash) && (!format || IsShownAmount(*format))) {
    return static_cast<int>(*cash);
  }
  Log::Warning("The host's reward window is refused: it shows no amount that can be");
  return std::nullopt;
}

// Runs a copy, since a callback may fill its own slot anew.
template <class Callback, class... Args>
void RunSlot(Callback callback, const Args&... args) {
  if (callback) callback(args...);
}

}  // namespace

void TambrelSystem::Awake() {
  instance = *this;
  gameObject().KeepAcrossScenes();
}

void TambrelSystem::initialize(const Json& config) {
  if (!Device::IsEditor()) return TambrelAppInteraction::GameInitCompleted();
  Guarded([&] {
    NativeSetUserInfo(CompactText(
        {{"fake", BoolField(config, "isFake").value_or(true)},
         {"environment",
          {{"isOversea", BoolField(config, "isOversea").value_or(true)},
           {"deviceCountry", ToLower(TextField(config, "deviceCountry").value_or("cn"))}}}}));
    TambrelAppApi::loginInByDeviceId().ThenStoreLogin(*this,
                                                      TambrelAppInteraction::GameInitCompleted);
  });
}

void TambrelSystem::SetOnUserInfoUpdatedCallback(OnUserInfoUpdated callback) {
  _onUserInfoUpdated = std::move(callback);
}

void TambrelSystem::SetNativeShowRewardWindowCallback(ShowRewardWindowCallback callback) {
  _showRewardWindowCallback = std::move(callback);
}

void TambrelSystem::GameShowRewardVideoAd(const std::string& channel,
                                          ShowRewardVideoCallback callback) {
  _showRewardVideoCallback = std::move(callback);
  if (Device::IsEditor()) {
    NativeShowRewardVideoAd(CompactText({{"isSuccess", 1}, {"channel", channel}}));
  } else {
    TambrelAppInteraction::ShowRewardedVideo(channel);
  }
}

void TambrelSystem::NativeSetUserInfo(const std::string& text) {
  const Json userInfo = ParseObject(text, "The text of NativeSetUserInfo");
  // In the host's own order.
  auto loggable = ParseOrderedObject(text, "The text of NativeSetUserInfo");
  BlankSecrets(loggable);
  Log::Info("NativeSetUserInfo{}", CompactText(loggable));
  TambrelAppEnvironment::SetUserInfo(userInfo);
  RunSlot(_onUserInfoUpdated);
}

void TambrelSystem::NativeShowRewardVideoAd(const std::string& text) {
  Log::Info("NativeShowRewardVideoAd - {}", text);
  const Json result = ParseObject(text, "The text of NativeShowRewardVideoAd");
  RunSlot(_showRewardVideoCallback, RequiredInt(result, "isSuccess"),
          TextField(result, "channel").value_or(""));
}

void TambrelSystem::NativeShowRewardWindow(const std::string& text) {
  Log::Info("NativeShowRewardWindow - {}", text);
  const Json reward = ParseObject(text, "The text of NativeShowRewardWindow");
  const std::optional<std::string> format = TextField(reward, "rewardCashFormat");
  if (const std::optional<int> cash = RewardWindowCash(reward, format)) {
    RunSlot(_showRewardWindowCallback, *cash, format.value_or(""));
  }
}

bool TambrelSystem::OnMessage(const std::string& message, const std::string& text) {
  if (message == "NativeSetUserInfo") {
    NativeSetUserInfo(text);
  } else if (message == "NativeShowRewardVideoAd") {
    NativeShowRewardVideoAd(text);
  } else if (message == "NativeShowRewardWindow") {
    NativeShowRewardWindow(text);
  } else {
    return false;
  }
  return true;
}

}  // namespace fp::TambrelApp

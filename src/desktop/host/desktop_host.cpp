/*
 * Plays the phone's part for the game: it takes the game's calls by name, hands what must be shown
 * to the front, and sends results back as messages. Work runs on two queues, one for the UI and
 * one for the network; after construction the account is used in network tasks alone. What the
 * older adapter writes to the log is read as well, and a video's zone is kept from there until the
 * video is shown.
 */
#include "desktop/host/desktop_host.h"

#include <nlohmann/json.hpp>

#include "engine/math/random.h"
#include "engine/system/log.h"
#include "platform/client/json_fields.h"
#include "platform/client/tambrel_app_currency.h"
#include "platform/host/android_manager.h"
#include "platform/host/remote_config_controller.h"
#include "platform/host/tambrel_system.h"

namespace fp {
namespace {

using Placeholder = HostFront::Placeholder;

// Hundredths, before India's factor.
constexpr int kSmallestBag = 2, kLargestBag = 6;

std::optional<std::string> After(std::string_view prefix, std::string_view text) {
  if (!text.starts_with(prefix)) return std::nullopt;
  return std::string(text.substr(prefix.size()));
}

void TellPlatformSystem(const char* message, std::string text) {
  Host::SendMessage(TambrelSystem::kObjectName, message, std::move(text));
}

}  // namespace

DesktopHost::DesktopHost(Settings settings, HostFront& front)
    : settings_(std::move(settings)), front_(front), account_(settings_.country, settings_.fake) {
  logListener_ = Log::AddListener([this](Log::Level, std::string_view line) { ReadLogLine(line); });
}

DesktopHost::~DesktopHost() { Log::RemoveListener(logListener_); }

void DesktopHost::RunOnUiThread(std::function<void()> task) {
  ui_.Post(std::move(task));
  // Waiting here puts the effects of the task before the caller's next step, which keeps a run in
  // a fixed order.
  if (settings_.lockStep) ui_.WaitUntilIdle();
}

void DesktopHost::RunOnNetworkThread(std::function<void()> task) {
  network_.Post(std::move(task));
  if (settings_.lockStep) network_.WaitUntilIdle();
}

HostAnswer DesktopHost::Call(const std::string& method, const HostArguments& arguments) {
  front_.Heard(method, arguments);
  const auto text = [&] { return std::get<std::string>(arguments.at(0)); };
  if (method == "gameObtainRemoteConfig") return AnswerSwitch(text());

  if (method == "gameInitCompleted") {
    RunOnNetworkThread([this] { SendAccount(); });
  } else if (method == "gameShowRewardVideoAd") {
    ShowVideo(text());
  } else if (method == "gameShowInterstitialAd") {
    front_.ShowInterstitial();
  } else if (method == "gameOpenAppPage") {
    front_.ShowPage(After("flinderpop://", text()).value_or(text()));
  } else if (method == "gameToggleBanner") {
    Toggle(Placeholder::Banner, arguments.at(0));
  } else if (method == "gameToggleMrec") {
    Toggle(Placeholder::MediumRectangle, arguments.at(0));
  } else if (method == "gameToggleLuckyBag" && !settings_.fake) {
    Toggle(Placeholder::LuckyBag, arguments.at(0));
  }
  // The others are notices.
  return std::nullopt;
}

// The older adapter sends neither a video's zone nor a product id; it only logs them.
void DesktopHost::ReadLogLine(std::string_view line) {
  if (const auto zone = After(AndroidManager::kVideoLogLine, line)) {
    // Posted without waiting, in lock step too, so whoever wrote the log line is not held up.
    ui_.Post([this, zone] { videoZone_ = *zone; });
  } else if (const auto productId = After(AndroidManager::kPayLogLine, line)) {
    ui_.Post([this, productId] { front_.ShowPurchase(*productId); });
  }
}

// The game says that it is ready at each opening of the map: a chance to mend a failed login.
void DesktopHost::SendAccount() {
  if (account_.IsLoggedIn()) return;
  account_.LogIn();
  // The first account goes out even if the login failed; after that a failure is silent. Two
  // failures and then a success send two messages, at the first call and the third.
  if (accountSent_ && !account_.IsLoggedIn()) return;
  accountSent_ = true;
  TellPlatformSystem("NativeSetUserInfo", account_.UserInfoText());
}

HostAnswer DesktopHost::AnswerSwitch(const std::string& name) const {
  // The settings win over the built-in values, and a name found in neither gets no answer.
  if (settings_.switches.contains(name)) return settings_.switches.at(name);
  for (const auto& builtIn : RemoteConfigController::Switches()) {
    if (builtIn.name == name) return std::to_string(builtIn.value);
  }
  return std::nullopt;
}

void DesktopHost::ShowVideo(const std::string& request) {
  // An empty request takes the zone noted from the log and clears it, so that it cannot count for
  // a later video.
  if (request.empty()) {
    // The older adapter has no message for a video that was skipped.
    front_.ShowVideo([zone = std::exchange(videoZone_, {})](bool watched) {
      if (watched) SendMessage(AndroidManager::kObjectName, "VideoAdCallBack", zone);
    });
    return;
  }
  // The channel goes back with the answer, which on this path also reports a video that was not
  // watched.
  const std::string channel = RequiredText(ParseObject(request, "The video request"), "channel");
  front_.ShowVideo([channel](bool watched) {
    TellPlatformSystem("NativeShowRewardVideoAd",
                       CompactText({{"isSuccess", watched ? 1 : 0}, {"channel", channel}}));
  });
}

// The status comes as a plain number or inside a JSON text.
void DesktopHost::Toggle(Placeholder which, const HostArgument& request) {
  const auto* text = std::get_if<std::string>(&request);
  const int64_t status =
      text ? RequiredInt(ParseObject(*text, "The toggle"), "status") : std::get<int64_t>(request);
  front_.ShowPlaceholder(which, status != 0);
}

void DesktopHost::OpenLuckyBag() {
  // One is added because the range leaves out its upper end, which gives 2 to 6.
  const int cash = TambrelSystem::getCashCount(Random::Range(kSmallestBag, kLargestBag + 1));
  const int points = TambrelAppCurrency::convertCashAmountToQZDAmount(cash);
  RunOnNetworkThread([this, cash, points] {
    // A grant that fails opens no window, so the player is not shown cash that the account did not
    // get.
    if (!account_.Grant(points)) return;
    TellPlatformSystem(
        "NativeShowRewardWindow",
        CompactText({{"rewardCashAmount", cash},
                     {"rewardCashFormat", TambrelAppCurrency::DisplayAmount(cash)}}));
  });
}

void DesktopHost::FetchBalance(std::function<void(std::optional<int64_t>)> answered) {
  // The answer is given from the network queue, not on the caller's thread.
  RunOnNetworkThread([this, answered] { answered(account_.Balance()); });
}

void DesktopHost::ReportPurchase(const std::string& productId, bool paid) {
  SendMessage(AndroidManager::kObjectName, paid ? "PaySuccessCallBack" : "PayFailureCallBack",
              productId);
}

}  // namespace fp

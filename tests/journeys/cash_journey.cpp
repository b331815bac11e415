/*
 * Provides the steps that the cash tests share: starting on the map, playing a level of one shot,
 * tapping, and reading amounts from the screen and from the platform's ledger. Both kinds of
 * amount are returned in hundredths, so tests can compare them directly. SetPlatformUp(false) has
 * to come before SetPlatformUp(true), because it stores the settings that the latter restores.
 */
#include "journeys/cash_journey.h"

#include <fmt/core.h>

#include "engine/system/device.h"
#include "framework/core/record_manager.h"
#include "framework/player/record_keys.h"
#include "framework/startup/game_entry.h"
#include "platform/client/tambrel_app_environment.h"
#include "server/ledger.h"

namespace fp {

INSTANTIATE_TEST_SUITE_P(, CashByCountry, testing::Values("us", "in", "cn"),
                         [](const auto& info) { return info.param; });

void CashJourney::StartOnMap(const Strings& options) {
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstInGame, 1);
  // The folder of the test's own resources must be there when the game starts.
  WriteLevel({});
  Start(options);
  Do("wait 3");
}

void CashJourney::StartPastDailyPage(const Strings& options) {
  StartOnMap(options);
  Press("DailyCanvas/Dialog/CloseButton");
}

void CashJourney::ReopenMapAfter(int seconds) {
  Do(fmt::format("clock {}", seconds));
  GameEntry::ChangeScene(GameEntry::LevelScene);
  Do("wait 3 0.1");
}

void CashJourney::EnterLevel(int number) {
  Play({.rows = {". . . . AJ A A"}, .moves = 2, .target = 1, .number = number});
}

void CashJourney::WinLevel(int number) {
  EnterLevel(number);
  ASSERT_EQ(Do("bot")["result"], "won");
  Do("wait 2");
}

void CashJourney::Press(const std::string& name) {
  TapWhenReady(name, 5);
  Do("wait 0.6");
}

int CashJourney::TakeReward() {
  // Read before the tap, because the popup is gone afterwards. The label that follows must show
  // the same amount.
  const int shown = CashIn("cashAmount");
  Press("closeBtn");
  EXPECT_FALSE(IsOpen("CommonRewardCanvas"));
  EXPECT_EQ(CashIn("CashBalance"), shown);
  return shown;
}

Strings CashJourney::HostCalls(const std::string& method) {
  Strings texts;
  const Json calls = Do("calls");
  for (const Json& call : calls["host"]) {
    if (call["method"] == method) texts.push_back(call["args"][0]);
  }
  return texts;
}

void CashJourney::SetPlatformUp(bool up) {
  constexpr char kNobodyListens[] = "http://127.0.0.1:1/";
  PlatformSettings& settings = PlatformSettings::Current();
  if (up) {
    settings = reachable_;
  } else {
    reachable_ = settings;
    settings.production = {kNobodyListens, kNobodyListens};
  }
}

int CashJourney::Ledger() const {
  using Account = TambrelAppEnvironment;
  const int64_t points = server::Ledger(Device::persistentDataPath + "/Platform/ledger.sqlite")
                             .Balance(Account::country + "/" + Account::deviceId);
  const int rate = Account::country == "in" ? 10 : 200;
  // A remainder would mean that the platform booked a fraction of a hundredth. At 200 points each,
  // 10000 points are 50 hundredths.
  EXPECT_EQ(points % rate, 0);
  return points / rate;
}

int CashJourney::CashIn(const std::string& name) {
  const std::string text = TextOf(name);
  // Skips the currency symbol or plus sign before the first digit, so "$1.5" gives 150. Rounding
  // is needed since 100 * 0.29 is slightly below 29. A text without digits throws.
  return std::lround(100 * std::stod(text.substr(text.find_first_of("0123456789"))));
}

}  // namespace fp

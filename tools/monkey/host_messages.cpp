/*
 * Builds messages such as the host sends, from a table that ties each receiver and name to the
 * function that writes the text. Any picks a row, Spoil may then garble one of the three parts,
 * and Send puts in the login's secrets last of all.
 */
#include "monkey/host_messages.h"

#include <fmt/core.h>

#include "engine/host.h"
#include "framework/core/strings.h"
#include "platform/client/tambrel_app_currency.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/android_manager.h"
#include "platform/host/tambrel_system.h"

namespace fp::monkey {
namespace {

using Environment = TambrelAppEnvironment;

constexpr const char* kZones[] = {"PlayVideo",   "BuyBubbleMove", "WinFreeVideo",
                                  "LotterVideo", "WinChestVideo", "HalfHourFreeLivesVideo",
                                  "GetGoldVideo"};
constexpr const char* kProducts[] = {"piggy_bank", "five_lives",  "two_hours",
                                     "bundle_199", "bundle_4999", "coins_099"};

// The dice go unused, but kKinds needs this signature. The country follows the environment, so
// that a sound message agrees with the running game.
std::string UserInfo(Dice&) {
  return fmt::format(
      R"({{"fake":{},"environment":{{"isOversea":{},"deviceCountry":"{}","env":"production",)"
      R"("appVersion":"1.2.0","token":"$token","mac":"$mac"}}}})",
      Environment::isFake, Environment::isOversea,
      Environment::country == "in" ? "in"
      : Environment::isOversea     ? "us"
                                   : "cn");
}

std::string VideoResult(Dice& dice) {
  return fmt::format(R"({{"isSuccess":{},"channel":"any"}})", dice.Range(0, 2));
}

std::string CashReward(Dice& dice) {
  const int cash = dice.Range(0, 500);
  return fmt::format(R"({{"rewardCashAmount":{},"rewardCashFormat":"{}"}})", cash,
                     TambrelAppCurrency::DisplayAmount(cash));
}

std::string Zone(Dice& dice) { return dice.Pick(kZones); }
std::string Product(Dice& dice) { return std::string("flinderpop.") + dice.Pick(kProducts); }

// A new kind of message needs only a row here, and Any will pick it like the others.
constexpr struct {
  const char *object, *name;
  std::string (*text)(Dice&);
} kKinds[] = {
    {TambrelSystem::kObjectName, "NativeSetUserInfo", UserInfo},
    {TambrelSystem::kObjectName, "NativeShowRewardVideoAd", VideoResult},
    {TambrelSystem::kObjectName, "NativeShowRewardWindow", CashReward},
    {AndroidManager::kObjectName, "VideoAdCallBack", Zone},
    {AndroidManager::kObjectName, "PaySuccessCallBack", Product},
    {AndroidManager::kObjectName, "PayFailureCallBack", Product},
};

}  // namespace

HostMessage HostMessage::Any(Dice& dice) {
  const auto kind = dice.Pick(kKinds);
  return {kind.object, kind.name, kind.text(dice)};
}

void HostMessage::Spoil(Dice& dice) {
  // The text is hit in 90% of cases, the name and the object in 5% each.
  std::string& part = dice.Chance(0.9f) ? text : dice.Chance(0.5f) ? name : object;
  // One time in ten the part first gives way to the text of another message, so a well-formed text
  // can reach a receiver that expects a different one.
  part = Mutate(dice.Chance(0.9f) ? part : Any(dice).text, dice);
}

void HostMessage::Send() const {
  // The placeholders are filled in only here, so notes made from the text are the same in each
  // run. A placeholder that was spoilt no longer matches and is sent as it stands.
  Host::SendMessage(
      object, name,
      ReplaceAll(ReplaceAll(text, "$token", Environment::token), "$mac", Environment::macKey));
}

}  // namespace fp::monkey

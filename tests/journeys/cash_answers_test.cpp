// What the cash pages make of a platform that answers late, not at all, or with amounts that
// cannot be, and of a host that asks to show such an amount.
#include <fmt/core.h>

#include "journeys/cash_journey.h"
#include "platform/client/platform_settings.h"
#include "platform/host/archive_controller.h"
#include "platform/pages/daily/daily_system.h"
#include "platform/pages/float_red_envelope.h"
#include "support/scripted_server.h"

namespace fp {
namespace {

using Archive = ArchiveController;

constexpr char kPopup[] = "CommonRewardCanvas";
constexpr char kEnvelope[] = "RedEnvelope/RedEnvelope/RedEnvelope";
constexpr char kCashReward[] = "/ad/receive_screen_reward";

class DoubtfulPlatform : public CashJourney {
 protected:
  void StartScripted() {
    StartOnMap();
    PlatformSettings::Current().production = {server_.address(), server_.address()};
  }

  int CashRequests() {
    int count = 0;
    for (const auto& request : server_.Requests()) count += request.path == kCashReward;
    return count;
  }

  ScriptedServer server_;
};

// A day is given back only when the platform surely paid nothing for it: it refused the claim, or
// the claim never left the phone. Whatever may have been paid stays claimed, so that a second tap
// cannot pay the day again.
TEST_F(DoubtfulPlatform, ADailyClaimStaysClaimedUnlessThePlatformSurelyPaidNothing) {
  ExpectError("not a JSON object");
  StartScripted();
  const struct {
    int status;
    const char* body;
    bool kept;
  } kAnswers[] = {
      {0, "", true},  // none within the time allowed
      {503, "", true},
      {200, "", true},
      {200, "<html>", true},
      {200, R"({"cash_balance":-200})", true},
      {401, R"({"error":"unknown token"})", false},
      {200, "{}", false},  // nothing was granted
  };
  for (int day = 1; const auto& [status, body, kept] : kAnswers) {
    SCOPED_TRACE(fmt::format("day {}: {} {}", day, status, body));
    if (status == 0) {
      server_.Hold();
    } else {
      server_.Answer(status, body);
    }
    if (day > 1) ReopenMapAfter(kDay);
    const int before = CashRequests();
    Press("btnNormal");
    EXPECT_EQ(CashRequests(), before + 1);
    EXPECT_FALSE(IsOpen(kPopup));
    EXPECT_EQ(Archive::GetDailyRewardGetTimes(), kept ? day : day - 1);
    EXPECT_EQ(CanTap("btnNormal"), !kept);
    if (!kept) {
      server_.Answer(200, R"({"cash_balance":200000})");
      Press("btnNormal");
      EXPECT_EQ(Archive::GetDailyRewardGetTimes(), day);
      EXPECT_EQ(TakeReward(), DailySystem::AmountOf(day));
    }
    ++day;
  }
}

// A tap whose pay is in doubt counts, or the next one would draw from the richer taps again.
TEST_F(DoubtfulPlatform, AnEnvelopeTapCountsUnlessThePlatformSurelyPaidNothing) {
  ExpectError("not a JSON object");
  StartScripted();
  Press("DailyCanvas/Dialog/CloseButton");
  EnterLevel(200);
  const auto shown = [] { return FloatRedEnvelope::Instance->gameObject().Scale() != Vec2{}; };
  const struct {
    int status;
    const char* body;
    int taps;
  } kAnswers[] = {{503, "", 1}, {401, R"({"error":"wrong signature"})", 1}, {200, "<html>", 2}};
  for (const auto& [status, body, taps] : kAnswers) {
    SCOPED_TRACE(status);
    server_.Answer(status, body);
    ASSERT_TRUE(RunUntil(shown, 60));
    Do(std::string("tap ") + kEnvelope);
    Do("wait 0.5");
    EXPECT_FALSE(IsOpen(kPopup));
    EXPECT_EQ(Archive::GetPigTimes(), taps);
  }
}

// Each is refused as a failed request would be: nothing is shown or credited from it.
TEST_F(DoubtfulPlatform, AnAmountThatCannotBeShowsNothing) {
  StartScripted();
  Press("DailyCanvas/Dialog/CloseButton");
  const std::string cash = TextOf("CashText");
  server_.Answer(200, R"({"balance":-52000})");
  ReopenMapAfter(60);
  EXPECT_EQ(TextOf("CashText"), cash);

  server_.Answer(200, R"({"reward_amount":-40000})");
  WinLevel(200);
  EXPECT_FALSE(IsOpen(kPopup));
  EXPECT_EQ(LogCount(R"(接口请求失败-关卡奖励: "reward_amount")"), 1);
  for (const char* reward : {R"({"rewardCashAmount":-200,"rewardCashFormat":"-2"})",
                             R"({"rewardCashAmount":150,"rewardCashFormat":"-1.5"})",
                             R"({"rewardCashAmount":"lots","rewardCashFormat":"1.5"})",
                             R"({"rewardCashAmount":2147483647,"rewardCashFormat":"1"})"}) {
    Do(std::string("send TambrelSystem NativeShowRewardWindow ") + reward);
    Do("wait 1");
    EXPECT_FALSE(IsOpen(kPopup)) << reward;
  }
  EXPECT_EQ(LogCount("The host's reward window is refused"), 4);
}

}  // namespace
}  // namespace fp

#include <gtest/gtest.h>

#include "server/crypto.h"
#include "server/ledger.h"
#include "server/platform_fixture.h"

namespace fp::server {
namespace {

TEST_F(LocalPlatformTest, PaysEachLevelAndTheNewcomerOnceEvenAcrossARestart) {
  const int first = Reward(kLevel, {{"progress_index", "0"}});
  const int second = Reward(kLevel, {{"progress_index", "1"}});
  const int newcomer = Reward(kNewcomer);
  EXPECT_GT(std::min({first, second, newcomer}), 0);

  Restart();
  EXPECT_EQ(Reward(kLevel, {{"progress_index", "0"}}), 0);
  EXPECT_EQ(Reward(kLevel, {{"progress_index", "01"}}), 0);
  EXPECT_EQ(Reward(kNewcomer), 0);
  EXPECT_EQ(Balance(), first + second + newcomer);

  LogIn("tablet");
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(Reward(kNewcomer), newcomer);
}

TEST_F(LocalPlatformTest, CashRewardsAddUpButAReplayedOneIsRefused) {
  const Fields reward = {{"reward_type", "cash"}, {"reward_amount", "600"}};
  const Fields first = Sign(reward);
  EXPECT_EQ(Post(kCash, first).body.at("cash_balance"), 600);
  EXPECT_EQ(Post(kCash, Sign(reward)).body.at("cash_balance"), 1200);
  EXPECT_EQ(Post(kCash, first).status, 409);
  EXPECT_EQ(Balance(), 1200);
}

TEST_F(LocalPlatformTest, RefusesForgedAndMalformedRequestsAndPaysNothing) {
  const struct {
    const char* path;
    const char* name;
    std::string value;
    int status;
  } kCases[] = {
      {kCash, "token", "guessed", 401},
      {kCash, "mac", Sha1Hex("guessed"), 401},
      {kCash, "device_id", "tablet", 401},
      {kCash, "timestamp", std::to_string(kNow - 301), 401},
      {kCash, "timestamp", std::to_string(kNow + 301), 401},
      {kCash, "timestamp", "noon", 400},
      {kCash, "random_str", "", 400},
      {kCash, "reward_type", "gold", 400},
      {kCash, "reward_amount", "-1", 400},
      {kCash, "reward_amount", "1.5", 400},
      {kCash, "reward_amount", "2000000000", 400},
      {kCash, "reward_amount", "99999999999999999999", 400},
      {kCash, "padding", std::string(20'000, 'x'), 413},
      {kLevel, "progress_index", "-1", 400},
      {kLevel, "progress_index", "1; DROP TABLE payments", 400},
      {"/tokens/device", "note", "signed with a login's key", 401},
      {"/withdraw", "note", "no such call", 404},
  };
  for (const auto& c : kCases) {
    Fields fields = {{c.name, c.value}};
    fields.insert({{"reward_type", "cash"}, {"reward_amount", "600"}});
    EXPECT_EQ(Post(c.path, Sign(fields)).status, c.status)
        << c.name << " " << c.value.substr(0, 30);
  }
  EXPECT_EQ(Post(kLevel, Sign()).status, 400) << "no progress index";

  const std::string right_password = std::exchange(password_, "wrong");
  EXPECT_EQ(Post(kNewcomer, Sign()).status, 401);
  password_ = right_password;
  EXPECT_EQ(Balance(), 0);
}

TEST_F(LocalPlatformTest, NoPairOfCountryAndDeviceReachesAnothersAccount) {
  const std::pair<std::string, std::string> kPairs[] = {{"q/alice", "us"},
                                                        {"alice", "us/q"},
                                                        {"alice", "us%2Fq"},
                                                        {"2Fq/alice", "us%"},
                                                        {"alice", "us"}};
  for (size_t i = 0; i < std::size(kPairs); ++i) {
    LogIn(kPairs[i].first, kPairs[i].second);
    const Fields reward = {{"reward_type", "cash"},
                           {"reward_amount", std::to_string(100 * (i + 1))}};
    EXPECT_EQ(Post(kCash, Sign(reward)).status, 200);
  }
  for (size_t i = 0; i < std::size(kPairs); ++i) {
    LogIn(kPairs[i].first, kPairs[i].second);
    EXPECT_EQ(Balance(), 100 * (i + 1)) << kPairs[i].first << " in " << kPairs[i].second;
  }
}

TEST_F(LocalPlatformTest, ABalanceNeverOutgrowsTheClientsIntegers) {
  Ledger ledger(folder_ / "full.sqlite");
  ledger.Pay("rich", std::numeric_limits<int32_t>::max());
  EXPECT_THROW(ledger.Pay("rich", 1), Refusal);
}

}  // namespace
}  // namespace fp::server

#include "server/local_platform.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "server/crypto.h"
#include "server/ledger.h"

namespace fp::server {
namespace {

constexpr int64_t kNow = 1'800'000'000;
constexpr char kCash[] = "/ad/receive_screen_reward";
constexpr char kLevel[] = "/sandbox_games/stivelmorn/a.game/rewards";
constexpr char kNewcomer[] = "/sandbox_games/a.game/receive_special_newb_reward";

using Fields = std::map<std::string, std::string>;

class LocalPlatformTest : public testing::Test {
 protected:
  struct Answer {
    int status;
    nlohmann::json body;
  };

  LocalPlatformTest() { Restart(); }
  ~LocalPlatformTest() override {
    platform_.reset();
    std::filesystem::remove_all(folder_);
  }

  void Restart() {
    platform_.reset();
    platform_.emplace(LocalPlatform::Options{
        folder_ / "ledger.sqlite", {{"game", password_}}, [] { return kNow; }});
    LogIn("phone");
  }

  void LogIn(const std::string& device) {
    device_ = device;
    const Answer login = Post("/tokens/device", Sign({}, "", Sha1Hex("game" + password_)));
    token_ = login.body.at("token");
    key_ = login.body.at("mac_key");
  }

  // Adds whichever of the common parameters `fields` does not already hold.
  Fields Sign(Fields fields, const std::string& token_part, const std::string& key) {
    fields.insert({{"token", token_},
                   {"timestamp", std::to_string(kNow)},
                   {"random_str", RandomSecret()},
                   {"device_id", device_},
                   {"device_country", "us"}});
    fields.emplace("mac", Sha1Hex(token_part + "timestamp=" + fields["timestamp"] +
                                  "random_str=" + fields["random_str"] + "mac_key=" + key));
    return fields;
  }
  Fields Sign(Fields fields = {}) { return Sign(std::move(fields), "token=" + token_, key_); }

  httplib::Client Client() {
    const std::string& address = platform_->address();
    httplib::Client client(address.substr(0, address.size() - 1));
    client.set_basic_auth("game", password_);
    return client;
  }

  Answer Post(const std::string& path, const Fields& fields) {
    const auto result = Client().Post(path, httplib::Params(fields.begin(), fields.end()));
    return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
  }

  int Balance() {
    const Fields fields = Sign();
    const auto result = Client().Get(
        "/bonus_cash/balance", httplib::Params(fields.begin(), fields.end()), httplib::Headers());
    return nlohmann::json::parse(result->body).at("balance");
  }

  int Reward(const std::string& path, Fields fields = {}) {
    return Post(path, Sign(std::move(fields))).body.at("reward_amount");
  }

  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("flinderpop-" + RandomSecret());
  std::optional<LocalPlatform> platform_;
  std::string password_ = RandomSecret();
  std::string device_, token_, key_;
};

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

TEST_F(LocalPlatformTest, ABalanceNeverOutgrowsTheClientsIntegers) {
  Ledger ledger(folder_ / "full.sqlite");
  ledger.Pay("rich", std::numeric_limits<int32_t>::max());
  EXPECT_THROW(ledger.Pay("rich", 1), Refusal);
}

}  // namespace
}  // namespace fp::server

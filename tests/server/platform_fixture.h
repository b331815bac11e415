// A local platform on a fresh ledger, with a client that logs in and signs its requests as the
// game does.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/crypto.h"
#include "server/local_platform.h"

namespace fp::server {

// Both the platform's clock and the timestamps in Sign use this moment, so a request signed with
// the defaults is never early or late, however long a test takes.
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
  // The platform ends before its folder is removed, since its ledger file lies there.
  ~LocalPlatformTest() override {
    platform_.reset();
    std::filesystem::remove_all(folder_);
  }

  // The old platform is gone before the new one opens the same ledger file with the same password,
  // so what the ledger holds carries over. The session does not: the login replaces device_,
  // country_, token_ and key_, and any other device must log in again.
  void Restart() {
    platform_.reset();
    platform_.emplace(LocalPlatform::Options{
        folder_ / "ledger.sqlite", {{"game", password_}}, [] { return kNow; }});
    LogIn("phone");
  }

  void LogIn(const std::string& device, const std::string& country = "us") {
    device_ = device;
    country_ = country;
    // A login has no token to sign with, so its token part is empty and the key is a hash of the
    // game's name and password. Sign still sends token_, empty at first and the last session's
    // later, but the mac does not cover it.
    const Answer login = Post("/tokens/device", Sign({}, "", Sha1Hex("game" + password_)));
    token_ = login.body.at("token");
    key_ = login.body.at("mac_key");
  }

  // Adds whichever of the common parameters `fields` does not already hold.
  Fields Sign(Fields fields, const std::string& token_part, const std::string& key) {
    // insert leaves keys that are already there, so a test can send its own timestamp or
    // random_str and still get a matching mac. A token given in `fields` does not change the mac,
    // which the shorter overload builds from token_.
    fields.insert({{"token", token_},
                   {"timestamp", std::to_string(kNow)},
                   {"random_str", RandomSecret()},
                   {"device_id", device_},
                   {"device_country", country_}});
    fields.emplace("mac", Sha1Hex(token_part + "timestamp=" + fields["timestamp"] +
                                  "random_str=" + fields["random_str"] + "mac_key=" + key));
    return fields;
  }
  Fields Sign(Fields fields = {}) { return Sign(std::move(fields), "token=" + token_, key_); }

  httplib::Client Client() {
    httplib::Client client(Address());
    client.set_basic_auth("game", password_);
    return client;
  }

  // Without the closing slash.
  std::string Address() const {
    const std::string& address = platform_->address();
    return address.substr(0, address.size() - 1);
  }
  int Port() const { return std::stoi(Address().substr(Address().rfind(':') + 1)); }

  Answer Post(const std::string& path, const Fields& fields) {
    const auto result = Client().Post(path, httplib::Params(fields.begin(), fields.end()));
    // With exceptions off, a body that is not JSON becomes a discarded value, and the status can
    // still be checked.
    return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
  }

  int Balance() {
    const Fields fields = Sign();
    const auto result = Client().Get(
        "/bonus_cash/balance", httplib::Params(fields.begin(), fields.end()), httplib::Headers());
    return nlohmann::json::parse(result->body).at("balance");
  }

  // Throws when the answer holds no reward_amount, so a refused reward cannot pass for one of
  // zero.
  int Reward(const std::string& path, Fields fields = {}) {
    return Post(path, Sign(std::move(fields))).body.at("reward_amount");
  }

  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("flinderpop-" + RandomSecret());
  std::optional<LocalPlatform> platform_;
  std::string password_ = RandomSecret();
  std::string device_, country_, token_, key_;
};

}  // namespace fp::server

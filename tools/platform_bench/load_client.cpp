#include "platform_bench/load_client.h"

#include <fmt/format.h>
#include <httplib.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "server/crypto.h"

namespace fp::platform_bench {
namespace {

constexpr char kCountry[] = "us";
constexpr char kPackage[] = "engine.tambrel.stivelmorn.zorpaKi";
constexpr int64_t kCashPoints = 600;
constexpr int kStepsPerLogin = 40;
// The platform pays a level once; later claims of it are answered with 0.
constexpr int64_t kLevels = 10'000;
constexpr int kTimeoutSeconds = 10;

int64_t Field(const std::string& body, const char* name) {
  const auto json = nlohmann::json::parse(body, nullptr, false);
  return json.is_object() && json.contains(name) && json[name].is_number_integer()
             ? json[name].get<int64_t>()
             : -1;
}

}  // namespace

LoadClient::LoadClient(const PlatformSettings& settings, std::string device)
    : address_(settings.production.overseas),
      credentials_(settings.releaseCredentials),
      device_(std::move(device)) {
  address_.pop_back();
}

LoadClient::Answer LoadClient::Send(bool post, const std::string& path, Fields own, bool login) {
  const std::string timestamp = std::to_string(std::time(nullptr));
  const std::string random = server::RandomSecret();
  const std::string key = login ? server::Sha1Hex(credentials_.user + credentials_.password) : key_;
  const std::string mac =
      server::Sha1Hex((login ? "" : "token=" + token_) + "timestamp=" + timestamp +
                      "random_str=" + random + "mac_key=" + key);
  httplib::Params fields{{"token", login ? "" : token_}, {"timestamp", timestamp},
                         {"random_str", random},         {"mac", mac},
                         {"device_id", device_},         {"shumei_device_id", device_},
                         {"app_channel", "bench"},       {"app_version", "1.2.0"},
                         {"device_country", kCountry}};
  fields.insert(own.begin(), own.end());

  httplib::Client client(address_);
  client.set_basic_auth(credentials_.user, credentials_.password);
  client.set_connection_timeout(kTimeoutSeconds);
  client.set_read_timeout(kTimeoutSeconds);
  const auto result = post ? client.Post(path, fields) : client.Get(path, fields, {});
  if (!result) return {0, httplib::to_string(result.error())};
  return {result->status, result->body};
}

bool LoadClient::LogIn() {
  const Answer answer = Send(true, "/tokens/device", {}, true);
  const auto json = nlohmann::json::parse(answer.body, nullptr, false);
  if (answer.status != 200 || !json.is_object()) return false;
  token_ = json.value("token", "");
  key_ = json.value("mac_key", "");
  return true;
}

void LoadClient::Run(Moment start, Moment until, Tally& tally) {
  for (int step = 0; std::chrono::steady_clock::now() < until; ++step) {
    const Moment sent = std::chrono::steady_clock::now();
    Answer answer;
    int64_t granted = 0;
    if (step % kStepsPerLogin == 0) {
      answer.status = LogIn() ? 200 : 0;
    } else if (step % 4 == 1) {
      answer =
          Send(true, "/ad/receive_screen_reward",
               {{"reward_type", "cash"}, {"reward_amount", std::to_string(kCashPoints)}}, false);
      granted = answer.status == 200 ? kCashPoints : 0;
    } else if (step % 4 == 2) {
      answer = Send(true, fmt::format("/sandbox_games/stivelmorn/{}/rewards", kPackage),
                    {{"progress_index", std::to_string(next_level_++ % kLevels)}}, false);
      granted = answer.status == 200 ? Field(answer.body, "reward_amount") : 0;
    } else {
      answer = Send(false, "/bonus_cash/balance", {}, false);
    }
    const Moment answered = std::chrono::steady_clock::now();
    tally.answers.emplace_back(std::chrono::duration<double>(answered - start).count(),
                               std::chrono::duration<double, std::milli>(answered - sent).count());
    if (answer.status != 200 || granted < 0) {
      if (tally.errors++ == 0) tally.first_error = fmt::format("{} {}", answer.status, answer.body);
    } else {
      tally.granted += granted;
    }
  }
}

int64_t LoadClient::Balance() {
  if (!LogIn()) return -1;
  const Answer answer = Send(false, "/bonus_cash/balance", {}, false);
  return answer.status == 200 ? Field(answer.body, "balance") : -1;
}

}  // namespace fp::platform_bench

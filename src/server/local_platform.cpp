#include "server/local_platform.h"

#include <fmt/core.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "server/http_server.h"
#include "server/ledger.h"
#include "server/rewards.h"

namespace fp::server {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
// Every request holds the ledger's lock while it is served, so more would only wait.
constexpr size_t kWorkers = 2;
constexpr int kInternalError = 500;

using Json = nlohmann::json;

}  // namespace

class LocalPlatform::Service {
 public:
  explicit Service(Options options)
      : ledger_(options.ledger_file),
        gatekeeper_(std::move(options.credentials), std::move(options.clock)),
        http_(
            {
                {"POST", "/tokens/device", Serve(&Service::LogIn)},
                {"POST", "/ad/receive_screen_reward", Serve(&Service::PayCashReward)},
                {"POST", "/sandbox_games/*/receive_special_newb_reward",
                 Serve(&Service::PayNewcomerReward)},
                {"POST", "/sandbox_games/stivelmorn/*/rewards", Serve(&Service::PayLevelReward)},
                {"GET", "/bonus_cash/balance", Serve(&Service::ReadBalance)},
            },
            kWorkers) {}

  // Returns the port.
  int Start(int port) { return http_.Start(port); }

 private:
  Json LogIn(const Request& request) {
    const Login& login = gatekeeper_.LogIn(request);
    return {{"token", login.token}, {"mac_key", login.mac_key}};
  }

  Json PayCashReward(const Request& request) {
    const std::string account = gatekeeper_.Admit(request).Account();
    if (request.Text("reward_type") != "cash") {
      throw Refusal(Status::kBadRequest, "unknown reward_type");
    }
    ledger_.Pay(account, request.Number("reward_amount", 0, kLargestCashReward));
    return {{"cash_balance", ledger_.Balance(account)}};
  }

  Json PayNewcomerReward(const Request& request) {
    const Login& login = gatekeeper_.Admit(request);
    return PayOnce(login, NewcomerReward(login.country), "newcomer");
  }

  Json PayLevelReward(const Request& request) {
    const Login& login = gatekeeper_.Admit(request);
    const int64_t index = request.Number("progress_index", 0, kHighestProgressIndex);
    return PayOnce(login, LevelReward(index, login.country), fmt::format("level {}", index));
  }

  Json ReadBalance(const Request& request) {
    return {{"balance", ledger_.Balance(gatekeeper_.Admit(request).Account())}};
  }

  // Asking again is no fault: players replay levels. It just pays nothing.
  Json PayOnce(const Login& login, int64_t points, const std::string& occasion) {
    return {{"reward_amount", ledger_.Pay(login.Account(), points, occasion) ? points : 0}};
  }

  HttpServer::Handler Serve(Json (Service::*call)(const Request&)) {
    return [this, call](const HttpRequest& request) {
      HttpAnswer answer;
      Json body;
      try {
        const std::lock_guard lock(mutex_);
        body = (this->*call)({request.authorization, request.parameters});
      } catch (const Refusal& refusal) {
        answer.status = static_cast<int>(refusal.status);
        body = {{"error", refusal.what()}};
      } catch (const std::exception& failure) {
        answer.status = kInternalError;
        body = {{"error", failure.what()}};
      }
      answer.json = body.dump();
      return answer;
    };
  }

  std::mutex mutex_;  // Guards the ledger and the gatekeeper.
  Ledger ledger_;
  Gatekeeper gatekeeper_;
  HttpServer http_;  // Last, so that it stops before what its handlers use goes.
};

LocalPlatform::LocalPlatform(Options options) : service_(std::make_unique<Service>(options)) {
  address_ = fmt::format("http://{}:{}/", kLoopback, service_->Start(options.port));
}

LocalPlatform::~LocalPlatform() = default;

}  // namespace fp::server

#include "server/local_platform.h"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "server/ledger.h"
#include "server/rewards.h"

namespace fp::server {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr size_t kThreads = 2;
constexpr size_t kLongestBody = 8192;
constexpr int kInternalError = 500;

using Json = nlohmann::json;

}  // namespace

class LocalPlatform::Service {
 public:
  explicit Service(Options options)
      : ledger_(options.ledger_file),
        gatekeeper_(std::move(options.credentials), std::move(options.clock)) {
    http_.Post("/tokens/device", Serve(&Service::LogIn));
    http_.Post("/ad/receive_screen_reward", Serve(&Service::PayCashReward));
    http_.Post("/sandbox_games/.+/receive_special_newb_reward", Serve(&Service::PayNewcomerReward));
    http_.Post("/sandbox_games/stivelmorn/.+/rewards", Serve(&Service::PayLevelReward));
    http_.Get("/bonus_cash/balance", Serve(&Service::ReadBalance));

    http_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http_.set_payload_max_length(kLongestBody);
    http_.set_tcp_nodelay(true);
    // A connection left open would hold one of the few threads, and delay the shutdown.
    http_.set_keep_alive_max_count(1);
    // The library's default would let another program share the port.
    http_.set_socket_options([](socket_t) {});
  }

  ~Service() {
    http_.stop();
    if (listener_.joinable()) listener_.join();
  }

  // Returns the port.
  int Start(int wanted) {
    const int port = wanted == 0                           ? http_.bind_to_any_port(kLoopback)
                     : http_.bind_to_port(kLoopback, wanted) ? wanted
                                                             : -1;
    if (port < 0) throw std::runtime_error("The loopback port cannot be had");
    listener_ = std::thread([this] {
      http_.listen_after_bind();
      stopped_ = true;
    });
    // A server that is not yet running would not hear stop().
    while (!http_.is_running() && !stopped_) std::this_thread::yield();
    return port;
  }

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

  httplib::Server::Handler Serve(Json (Service::*call)(const Request&)) {
    return [this, call](const httplib::Request& request, httplib::Response& response) {
      Json answer;
      try {
        const std::lock_guard lock(mutex_);
        answer = (this->*call)({request.get_header_value("Authorization"), request.params});
      } catch (const Refusal& refusal) {
        response.status = static_cast<int>(refusal.status);
        answer = {{"error", refusal.what()}};
      } catch (const std::exception& failure) {
        response.status = kInternalError;
        answer = {{"error", failure.what()}};
      }
      response.set_content(answer.dump(), "application/json");
    };
  }

  std::mutex mutex_;  // Guards the ledger and the gatekeeper.
  Ledger ledger_;
  Gatekeeper gatekeeper_;
  httplib::Server http_;
  std::atomic<bool> stopped_ = false;
  std::thread listener_;
};

LocalPlatform::LocalPlatform(Options options) : service_(std::make_unique<Service>(options)) {
  address_ = fmt::format("http://{}:{}/", kLoopback, service_->Start(options.port));
}

LocalPlatform::~LocalPlatform() = default;

}  // namespace fp::server

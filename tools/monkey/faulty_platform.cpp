/*
 * Runs an HTTP server on its own thread, from the end of the constructor to the destructor, and
 * answers each GET or POST with a random status and a body that is mutated four times in five.
 */
#include "monkey/faulty_platform.h"

#include <fmt/core.h>
#include <httplib.h>

namespace fp::monkey {
namespace {

// A sound answer to each of the calls.
constexpr char kAnswer[] =
    R"({"token":"abc","mac_key":"def","balance":52000,"cash_balance":52000,"reward_amount":4000})";

}  // namespace

FaultyPlatform::FaultyPlatform(uint64_t seed)
    : dice_(seed), http_(std::make_unique<httplib::Server>()) {
  const auto answer = [this](const httplib::Request&, httplib::Response& response) {
    // The server handles requests on several threads, and they share the dice.
    const std::lock_guard lock(mutex_);
    response.status = dice_.OneOf({200, 200, 200, 302, 401, 500});
    response.set_content(dice_.Chance(0.8f) ? Mutate(kAnswer, dice_) : kAnswer, "application/json");
  };
  http_->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
  port_ = http_->bind_to_any_port("127.0.0.1");
  if (port_ < 0) throw std::runtime_error("there is no free port");
  // Waiting until the server runs means that the port in Settings already answers.
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  while (!http_->is_running()) std::this_thread::yield();
}

FaultyPlatform::~FaultyPlatform() {
  // Stopping makes the listening call return; without it the join would wait forever.
  http_->stop();
  thread_.join();
}

std::string FaultyPlatform::Settings() const {
  return fmt::format(
      R"({{"addresses":{{"production":{0},"staging":{0},"debug":{0}}},"debug":{1},"release":{1}}})",
      fmt::format(R"({{"china":"{0}","overseas":"{0}"}})",
                  fmt::format("http://127.0.0.1:{}/", port_)),
      R"({"user":"any","password":"any"})");
}

}  // namespace fp::monkey

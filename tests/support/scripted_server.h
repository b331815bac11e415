// A web server on a loopback port that answers as a test tells it to, and notes what it was asked.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace fp {

class ScriptedServer {
 public:
  ScriptedServer() {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      requests_.push_back(request);
      released_.wait(lock, [this] { return !holding_; });
      response.status = status_;
      response.set_content(body_, "application/json");
    };
    http_.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    address_ = "http://127.0.0.1:" + std::to_string(http_.bind_to_any_port("127.0.0.1")) + "/";
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::yield();
  }

  ~ScriptedServer() {
    Answer(503, "");
    http_.stop();
    thread_.join();
  }

  const std::string& address() const { return address_; }

  // For all requests from now on, and those that are being held.
  void Answer(int status, std::string body) {
    const std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
    holding_ = false;
    released_.notify_all();
  }

  // Requests get no answer until the next Answer.
  void Hold() {
    const std::lock_guard lock(mutex_);
    holding_ = true;
  }

  std::vector<httplib::Request> Requests() {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  httplib::Server http_;
  std::string address_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  std::vector<httplib::Request> requests_;
  int status_ = 200;
  std::string body_ = "{}";
  bool holding_ = false;
};

}  // namespace fp

// A thread that runs tasks one after another, each inside a guard.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace fp {

// Destroying it lets the running task end and drops the others.
class WorkerThread {
 public:
  void Post(std::function<void()> task);
  void WaitUntilIdle();

 private:
  void Run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::function<void()>> tasks_;  // the first stays here while it runs
  std::jthread thread_{[this](std::stop_token stop) { Run(stop); }};
};

}  // namespace fp

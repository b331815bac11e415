// A host front with no screens: it notes the game's calls, ends each video at once and starts no
// purchase.
#pragma once

#include <atomic>
#include <mutex>
#include <utility>

#include "desktop/host/host_front.h"

namespace fp {

class RecordingFront : public HostFront {
 public:
  struct Call {
    std::string method;
    HostArguments arguments;
  };

  // Those since the last time.
  std::vector<Call> TakeCalls() {
    const std::lock_guard lock(mutex_);
    return std::exchange(calls_, {});
  }

  std::atomic<bool> watchesVideos = true;

 private:
  void Heard(const std::string& method, const HostArguments& arguments) override {
    const std::lock_guard lock(mutex_);
    calls_.push_back({method, arguments});
  }
  void ShowVideo(std::function<void(bool watched)> ended) override { ended(watchesVideos); }

  std::mutex mutex_;
  std::vector<Call> calls_;
};

}  // namespace fp

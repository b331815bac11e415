// A reward platform on a loopback port that takes any request, and spoils most of its answers.
#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include "monkey/mutate.h"

namespace httplib {
class Server;
}

namespace fp::monkey {

class FaultyPlatform {
 public:
  explicit FaultyPlatform(uint64_t seed);
  ~FaultyPlatform();

  // The contents of a file for the option --platform.
  std::string Settings() const;

 private:
  std::mutex mutex_;
  Dice dice_;  // guarded by the mutex
  std::unique_ptr<httplib::Server> http_;
  int port_;
  std::thread thread_;
};

}  // namespace fp::monkey

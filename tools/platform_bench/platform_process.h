// A flinderpop-platform of its own on a fresh ledger, stopped with SIGTERM when this object goes.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "platform/client/platform_settings.h"

namespace fp::platform_bench {

class PlatformProcess {
 public:
  // Waits for the ready line. Throws when the program does not come up.
  PlatformProcess(const std::filesystem::path& program, const std::filesystem::path& folder);
  PlatformProcess(const PlatformProcess&) = delete;
  PlatformProcess& operator=(const PlatformProcess&) = delete;
  ~PlatformProcess();

  const PlatformSettings& settings() const { return settings_; }
  // True when it ended by itself on SIGTERM with status 0.
  bool Stop();

 private:
  pid_t id_ = -1;
  PlatformSettings settings_;
};

}  // namespace fp::platform_bench

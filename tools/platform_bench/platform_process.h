// A flinderpop-platform of its own on a fresh ledger, stopped with SIGTERM when this object goes.
#pragma once

#include <signal.h>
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
  const std::string& ready_line() const { return ready_line_; }
  pid_t id() const { return id_; }
  // True when it ended by itself on the signal, with status 0.
  bool Stop(int signal = SIGTERM);

 private:
  pid_t id_ = -1;
  PlatformSettings settings_;
  std::string ready_line_;
};

}  // namespace fp::platform_bench

// The log, and the guard that every callback runs in. Safe to use from any thread.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace fp {

class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Listener = std::function<void(Level, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  static void Write(Level level, std::string_view line);

  // Lines below this level stay off standard error.
  static void SetPrintLevel(Level level);
  // Hears every line, printed or not. It must not log.
  static void SetListener(Listener listener);
  // Further listeners, beside that one. The number is for removing it again.
  static int AddListener(Listener listener);
  static void RemoveListener(int number);
};

// Runs `work`; an exception is logged as an error after `prefix`. True when nothing was thrown.
template <class Work>
bool Guarded(Work&& work, std::string_view prefix = {}) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}{}", prefix, error.what());
    return false;
  }
}

}  // namespace fp

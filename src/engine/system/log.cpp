/*
 * A line goes to Diagnostics if it is an error, then to standard error through spdlog, then to the
 * listeners in the order of their numbers. Write holds one mutex while it prints and calls the
 * listeners, so a listener that logs, or that adds or removes a listener, would wait for itself
 * forever. The print level filters only what is printed.
 */
#include "engine/system/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <map>
#include <mutex>

#include "engine/system/diagnostics.h"

namespace fp {
namespace {

struct Outputs {
  Outputs() { printer.set_pattern("%T.%e %^%l%$ %v"); }

  std::mutex mutex;
  // This kind of sink has no lock of its own; `mutex` stands in for it.
  spdlog::logger printer{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::map<int, Log::Listener> listeners;  // that of SetListener is number 0
  int lastListener = 0;
};

// Never destroyed, so that other statics may log while the program ends.
Outputs& TheOutputs() {
  static Outputs& outputs = *new Outputs;
  return outputs;
}

spdlog::level::level_enum Translate(Log::Level level) {
  // Indexed by Log::Level, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
  if (level == Level::Error) Diagnostics::Error(line);
  Outputs& outputs = TheOutputs();
  const std::lock_guard lock(outputs.mutex);
  outputs.printer.log(Translate(level), line);
  for (const auto& [number, listener] : outputs.listeners) {
    // SetListener with an empty function leaves an empty entry at 0.
    if (listener) listener(level, line);
  }
}

void Log::SetPrintLevel(Level level) { TheOutputs().printer.set_level(Translate(level)); }

void Log::SetListener(Listener listener) {
  const std::lock_guard lock(TheOutputs().mutex);
  TheOutputs().listeners[0] = std::move(listener);
}

int Log::AddListener(Listener listener) {
  Outputs& outputs = TheOutputs();
  const std::lock_guard lock(outputs.mutex);
  // Numbers start at 1 and are not handed out twice, so an old number cannot remove a newer
  // listener.
  outputs.listeners[++outputs.lastListener] = std::move(listener);
  return outputs.lastListener;
}

void Log::RemoveListener(int number) {
  const std::lock_guard lock(TheOutputs().mutex);
  TheOutputs().listeners.erase(number);
}

}  // namespace fp

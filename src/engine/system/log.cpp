#include "engine/system/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

#include "engine/system/diagnostics.h"

namespace fp {
namespace {

struct Outputs {
  Outputs() { printer.set_pattern("%T.%e %^%l%$ %v"); }

  std::mutex mutex;
  spdlog::logger printer{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::function<void(Log::Level, std::string_view)> listener;
};

// Never destroyed, so that other statics may log while the program ends.
Outputs& TheOutputs() {
  static Outputs& outputs = *new Outputs;
  return outputs;
}

spdlog::level::level_enum Translate(Log::Level level) {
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
  if (outputs.listener) outputs.listener(level, line);
}

void Log::SetPrintLevel(Level level) { TheOutputs().printer.set_level(Translate(level)); }

void Log::SetListener(std::function<void(Level, std::string_view)> listener) {
  const std::lock_guard lock(TheOutputs().mutex);
  TheOutputs().listener = std::move(listener);
}

}  // namespace fp

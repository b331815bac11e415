/*
 * Collects fault texts in three lists behind one lock, so that several threads may report at once.
 */
#include "engine/system/diagnostics.h"

#include <algorithm>
#include <mutex>

namespace fp {
namespace {

// A fault that words itself anew in every frame must not eat the memory.
constexpr size_t kMostKept = 1000;

std::mutex mutex;
Diagnostics::Report& report = *new Diagnostics::Report;

void Keep(std::vector<std::string>& list, std::string_view text) {
  const std::lock_guard lock(mutex);
  // Once a list holds 1000 texts new ones are dropped, so the earliest faults are those kept.
  if (list.size() < kMostKept && std::ranges::find(list, text) == list.end()) {
    list.emplace_back(text);
  }
}

}  // namespace

void Diagnostics::Error(std::string_view line) { Keep(report.errors, line); }
void Diagnostics::Missing(std::string_view what) { Keep(report.missing, what); }
void Diagnostics::Clipped(std::string_view what) { Keep(report.clipped, what); }

Diagnostics::Report Diagnostics::Get() {
  const std::lock_guard lock(mutex);
  // The copy is made while the lock is still held.
  return report;
}

void Diagnostics::Clear() {
  const std::lock_guard lock(mutex);
  report = {};
}

}  // namespace fp

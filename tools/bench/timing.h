// Clocks and statistics. All times are in milliseconds.
#pragma once

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace fp::bench {

inline double Read(clockid_t clock) {
  timespec now;
  clock_gettime(clock, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The same in every process.
inline double WallTime() { return Read(CLOCK_MONOTONIC); }
// These stand still while other programs have the processor.
inline double ThreadTime() { return Read(CLOCK_THREAD_CPUTIME_ID); }
inline double ProcessTime() { return Read(CLOCK_PROCESS_CPUTIME_ID); }

inline double Percentile(std::vector<double> samples, int percent) {
  if (samples.empty()) throw std::runtime_error("nothing was measured");
  std::ranges::sort(samples);
  return samples[std::min(samples.size() * percent / 100, samples.size() - 1)];
}

inline double Median(const std::vector<double>& samples) { return Percentile(samples, 50); }

}  // namespace fp::bench

// Drives flinderpop-platform with many clients at once and prints how it held up: requests a
// second, latency, errors, whether it slowed down, and whether every grant reached the ledger.

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform_bench/load_client.h"
#include "platform_bench/platform_process.h"
#include "server/crypto.h"

namespace fp::platform_bench {
namespace {

// Throughput at the end is compared with that at the start over windows of this length.
constexpr double kWindowSeconds = 20;

struct Figures {
  int clients = 0;
  double per_second = 0, p50_ms = 0, p99_ms = 0, late_over_early = 0;
  int64_t requests = 0, errors = 0;
  bool ledger_agrees = false;
  std::string first_error;
};

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<ptrdiff_t>(share * (values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

Figures Measure(const std::filesystem::path& program, int clients, double seconds) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("flinderpop-bench-" + server::RandomSecret());
  std::filesystem::create_directories(folder);
  Figures figures{.clients = clients};
  {
    PlatformProcess platform(program, folder);
    std::vector<LoadClient> players;
    for (int i = 0; i < clients; ++i) {
      players.emplace_back(platform.settings(), fmt::format("bench-{}-{}", i, getpid()));
    }
    std::vector<Tally> tallies(clients);
    const Moment start = std::chrono::steady_clock::now();
    const Moment until = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(seconds));
    {
      std::vector<std::jthread> threads;
      for (int i = 0; i < clients; ++i) {
        threads.emplace_back([&, i] { players[i].Run(start, until, tallies[i]); });
      }
    }
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<double> latencies;
    int64_t early = 0, late = 0;
    const double window = std::min(kWindowSeconds, seconds / 3);
    figures.ledger_agrees = true;
    for (int i = 0; i < clients; ++i) {
      for (const auto& [at, latency] : tallies[i].answers) {
        latencies.push_back(latency);
        early += at < window;
        late += at >= seconds - window && at < seconds;
      }
      figures.errors += tallies[i].errors;
      if (figures.first_error.empty()) figures.first_error = tallies[i].first_error;
      figures.ledger_agrees &= players[i].Balance() == tallies[i].granted;
    }
    figures.requests = static_cast<int64_t>(latencies.size());
    figures.per_second = figures.requests / elapsed;
    figures.p50_ms = Percentile(latencies, 0.5);
    figures.p99_ms = Percentile(latencies, 0.99);
    figures.late_over_early = early == 0 ? 0 : static_cast<double>(late) / early;
    figures.ledger_agrees &= platform.Stop();
  }
  std::filesystem::remove_all(folder);
  return figures;
}

}  // namespace
}  // namespace fp::platform_bench

int main(int argc, char** argv) try {
  using namespace fp::platform_bench;
  CLI::App app("Drives the local platform with many clients at once", "flinderpop-platform-bench");
  std::vector<int> counts = {16, 64};
  double seconds = 120;
  std::string program =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "flinderpop-platform")
          .string();
  app.add_option("--clients", counts, "How many clients at once, one run for each")
      ->check(CLI::Range(1, 1000));
  app.add_option("--seconds", seconds, "How long each run lasts")->check(CLI::Range(3.0, 3600.0));
  app.add_option("--platform", program, "The program to drive");
  CLI11_PARSE(app, argc, argv);

  nlohmann::ordered_json lines = nlohmann::ordered_json::array();
  bool held = true;
  fmt::print("{:>8} {:>10} {:>9} {:>9} {:>8} {:>10} {:>7}\n", "clients", "requests/s", "p50 ms",
             "p99 ms", "errors", "late/early", "ledger");
  for (const int clients : counts) {
    const Figures f = Measure(program, clients, seconds);
    fmt::print("{:>8} {:>10.0f} {:>9.2f} {:>9.2f} {:>8} {:>10.3f} {:>7}\n", f.clients, f.per_second,
               f.p50_ms, f.p99_ms, f.errors, f.late_over_early,
               f.ledger_agrees ? "agrees" : "differs");
    if (!f.first_error.empty()) fmt::print("  first error: {:.200}\n", f.first_error);
    std::fflush(stdout);
    held &= f.ledger_agrees;
    lines.push_back({{"clients", f.clients},
                     {"requests", f.requests},
                     {"per_second", f.per_second},
                     {"p50_ms", f.p50_ms},
                     {"p99_ms", f.p99_ms},
                     {"errors", f.errors},
                     {"late_over_early", f.late_over_early},
                     {"ledger_agrees", f.ledger_agrees}});
  }
  fmt::print("{}\n", lines.dump());
  return held ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "flinderpop-platform-bench: {}\n", error.what());
  return 1;
}

// The benchmark: a table, then one line of JSON. docs/performance.md says what is measured and how.
// With a part's name and a folder it is one of its own child processes.

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "bench/parts/parts.h"
#include "bench/timing.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

namespace fp::bench {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Each round launches the game once and the bare loop once, so 9 rounds are 18 processes.
constexpr int kStarts = 9;
constexpr char kFloorFrames[] = "300";

// A key is both the word that Part passes to the child and the word that main looks up, so
// renaming one means changing its Part call and the usage text as well.
const std::map<std::string, Json (*)(const std::string&)> kParts = {{"start", MeasureStart},
                                                                    {"work", MeasureOwnWork},
                                                                    {"drawing", MeasureDrawing},
                                                                    {"memory", MeasureMemory}};

// Runs the child processes, in a folder that goes with it.
class Workshop {
 public:
  Workshop() {
    // mkdtemp writes the chosen name over the X's in `folder_` itself, so paths built from it
    // later carry the final name.
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make a temporary folder");
    // The same conditions on every machine, with a display or without.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Set in this process because Run hands `environ` on to each child.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
  }
  // Also runs when a part fails: the exception leaves Report, is caught in main, and unwinds the
  // workshop on its way.
  ~Workshop() { fs::remove_all(folder_); }

  // Calls with the same name share a folder, so the repeated starts all work on the same player's
  // data.
  Json Part(const std::string& name) const { return Run({self_, name, folder_ + "/" + name}); }
  // The bare loop is a program of its own beside this one: /x/bench launches /x/bench-floor.
  Json Floor(const std::string& frames) const { return Run({self_ + "-floor", frames}); }

 private:
  // Adds "launched_at" to what the program prints.
  Json Run(std::vector<std::string> words) const {
    // One file serves all runs. Run waits for its child before it returns, and the next one
    // truncates the file.
    const std::string output = folder_ + "/output";
    std::vector<char*> arguments;
    // The pointers lead into the strings of `words`, which therefore must not change until the
    // child is launched.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child;
    // Read just before the launch, so that creating the process and loading the program count
    // towards the start.
    const double launchedAt = WallTime();
    // `status` first holds the error number of posix_spawn, and after waitpid the way the child
    // ended.
    int status = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The order matters: there is a child to wait for only if the launch worked. A status other
    // than 0 covers both an exit code and death by a signal.
    if (status != 0 || waitpid(child, &status, 0) < 0 || status != 0) {
      throw std::runtime_error(fmt::format("{} {} failed", words[0], words[1]));
    }
    Json answer = Json::parse(Files::Read(output));
    answer["launched_at"] = launchedAt;
    return answer;
  }

  // Taken from the kernel, so neither the working directory nor the way the program was called
  // matters.
  std::string self_ = fs::read_symlink("/proc/self/exe");
  // In memory where possible: 200 levels save thousands of times, and the disk is not under test.
  std::string folder_ = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path()) /
                        "flinderpop-bench-XXXXXX";
};

// Lower is better in each row: a goal is met when `value` is at most `goal`.
struct Row {
  std::string key;
  double value, goal;
  std::string detail;
};

// Throws when the figure is missing or is not a number, which ends the report instead of printing
// a wrong row.
double At(const Json& figures, const std::string& key) { return figures.at(key); }

// Only the wall clock can time a start, so the quickest of several counts: the least disturbed.
Row StartRow(const Workshop& workshop) {
  const auto timeOf = [](const Json& run) {
    return At(run, "first_frame_at") - At(run, "launched_at");
  };
  double game = HUGE_VAL, bare = HUGE_VAL;
  // The two programs take turns, so a slow spell of the machine falls on both.
  for (int i = 0; i < kStarts; ++i) {
    game = std::min(game, timeOf(workshop.Part("start")));
    bare = std::min(bare, timeOf(workshop.Floor("1")));
  }
  // 240 ms against a bare loop of 100 ms gives 2.4, within the goal of 3.
  return {"start", game / bare, 3, fmt::format("{:.0f} ms, bare loop {:.0f} ms", game, bare)};
}

void Report() {
  const Workshop workshop;
  // On both sides of the work, in case the machine's pace changes.
  const double floorBefore = At(workshop.Floor(kFloorFrames), "frame");
  const Json work = workshop.Part("work");
  // The quicker floor counts. With 10.2 ms before and 9.8 ms after, all is divided by 9.8, which
  // gives the higher and so the stricter ratios.
  const double floor = std::min(floorBefore, At(workshop.Floor(kFloorFrames), "frame"));
  const Json drawing = workshop.Part("drawing"), memory = workshop.Part("memory");

  const auto frameRow = [&](const std::string& percentile, double goal) -> Row {
    const double play = At(work, "play_" + percentile), fling = At(work, "fling_" + percentile);
    // The worse of the two scenes decides: play at 0.4 ms and fling at 0.6 ms over a floor of 10
    // ms give 0.06.
    return {"frame_" + percentile, std::max(play, fling) / floor, goal,
            fmt::format("play {:.3f} ms, fling {:.3f} ms", play, fling)};
  };
  const auto sceneRow = [&](const std::string& key) -> Row {
    return {key, At(work, key) / floor, 15, fmt::format("{:.1f} ms", At(work, key))};
  };
  const double deep = At(work, "rest_deep"), shallow = At(work, "rest_shallow");
  const double late = At(memory, "late"), early = At(memory, "early");
  const Row rows[] = {
      frameRow("p50", 0.1),
      frameRow("p99", 0.5),
      sceneRow("level_load"),
      sceneRow("map_open"),
      {"deep_board", deep / shallow, 1.3, fmt::format("{:.3f} ms over {:.3f} ms", deep, shallow)},
      StartRow(workshop),
      {"draw_calls", At(work, "draw_calls"), 40},
      {"memory_growth", late / early, 1.05, fmt::format("{:.1f} MB over {:.1f} MB", late, early)},
      {"peak_mb", At(memory, "peak"), 150},
  };

  const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
  Json line{{"floor_ms", rounded(floor)}};
  fmt::print("One floor is {:.2f} ms.\n\n{:<14}{:>9}{:>7}\n", floor, "key", "measured", "goal");
  for (const Row& row : rows) {
    // The verdict uses the value before rounding: 1.3004 is shown as 1.3 and still misses a goal
    // of 1.3.
    fmt::print("{:<14}{:>9.4g}{:>7}  {:<8}{}\n", row.key, rounded(row.value), row.goal,
               row.value <= row.goal ? "met" : "MISSED", row.detail);
    line[row.key] = rounded(row.value);
  }
  fmt::print("\n{:<34}{:>7}{:>11}{:>7}\n", "whole frames without a GPU, in ms", "wall", "processor",
             "worst");
  for (const auto& [scene, frames] : drawing.items()) {
    // Passes over "launched_at", the plain number that Run adds among the scenes.
    if (!frames.is_object()) continue;
    fmt::print("{:<34}{:>7.1f}{:>11.1f}{:>7.1f}\n", scene, At(frames, "wall"),
               At(frames, "processor"), At(frames, "worst"));
  }
  fmt::print("\n{}\n", line.dump());
}

}  // namespace
}  // namespace fp::bench

int main(int argc, char** argv) try {
  using namespace fp;
  if (argc == 1) {
    bench::Report();
  } else if (argc == 3 && bench::kParts.contains(argv[1])) {
    // Comes before the part runs, because the parent parses the whole of the child's standard
    // output as JSON.
    Log::SetPrintLevel(Log::Level::Error);
    fmt::print("{}\n", bench::kParts.at(argv[1])(argv[2]).dump());
  } else {
    throw std::runtime_error("usage: flinderpop-bench [start|work|drawing|memory FOLDER]");
  }
} catch (const std::exception& error) {
  // Run redirects only standard output, so a child's message still reaches the terminal, ahead of
  // the parent's own.
  fmt::print(stderr, "flinderpop-bench: {}\n", error.what());
  return 1;
}

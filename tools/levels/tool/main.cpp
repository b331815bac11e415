// The level designer's tool. docs/levels.md tells how it is used.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>
#include <thread>

#include "levels/drawing/notation.h"
#include "levels/generate/curve.h"
#include "levels/tool/calibration.h"
#include "levels/tool/contact_sheet.h"
#include "levels/tool/stars.h"
#include "levels/tool/survey.h"

namespace fp::levels {
namespace {

// A `last`, `games` or `seed` of 0 means that it was not given, and each command then applies its
// own default.
struct Options {
  std::string drawings = LEVEL_DRAWINGS, picture;
  int first = 1, last = 0;
  int games = 0, seed = 0;
  // hardware_concurrency may give 0, but the arena needs at least one process to get through its
  // jobs.
  int processes = std::max(1u, std::thread::hardware_concurrency());
};

using Levels = std::vector<Level>;

bool IsChosen(const Level& level, const Options& options) {
  return level.number >= options.first && level.number <= options.last;
}

Levels LoadChosen(const Options& options) {
  Levels levels = LoadLevels(options.drawings);
  std::erase_if(levels, [&](const Level& level) { return !IsChosen(level, options); });
  return levels;
}

// Replaces the whole range: a stored level in it that is absent from `chosen` is dropped, and
// levels outside it are kept. `chosen` must hold only levels from the range, or a number would
// appear twice.
void SaveChosen(const Levels& chosen, const Options& options) {
  Levels levels = LoadLevels(options.drawings);
  std::erase_if(levels, [&](const Level& level) { return IsChosen(level, options); });
  levels.insert(levels.end(), chosen.begin(), chosen.end());
  std::ranges::sort(levels, {}, &Level::number);
  SaveLevels(levels, options.drawings);
}

void GenerateChosen(const Options& options) {
  const Generator generator(LoadFigures(LEVEL_FIGURES));
  Levels levels = LoadChosen(options);
  // Levels with a roll above 0 came from the generator and are made anew; those with roll 0 stay.
  std::erase_if(levels, [](const Level& level) { return level.roll > 0; });
  for (int number = options.first; number <= options.last; ++number) {
    // The count spares a number whose stored level was kept above, which would otherwise be there
    // twice. A number that is to be drawn by hand but has no drawing yet is passed over.
    if (IsDrawnByHand(number) || std::ranges::count(levels, number, &Level::number)) continue;
    levels.push_back(generator.Generate(number));
  }
  SaveChosen(levels, options);
}

// Saved a batch at a time, so that a long run can be broken off.
void CalibrateInBatches(const Options& options, bool setsShots) {
  constexpr int kGames = 25, kBatch = 50;
  const int games = options.games ? options.games : kGames;
  const Generator generator(LoadFigures(LEVEL_FIGURES));
  // One arena serves all batches, so the seeds run on from batch to batch and the faults add up.
  // The default seed is fixed, unlike that of PlayChosen.
  Arena arena(options.processes, options.seed ? options.seed : 1);
  // The record is loaded whole and SetStars replaces only the batch's entries, so saving it keeps
  // the wins of other levels.
  BotWinsByLevel record = LoadBotWins(options.drawings);
  for (Options batch = options; batch.first <= options.last; batch.first += kBatch) {
    // Reckoned from options.last, as batch.last changes each time: 1 to 120 goes as 1–50, 51–100
    // and 101–120.
    batch.last = std::min(options.last, batch.first + kBatch - 1);
    Levels levels = LoadChosen(batch);
    if (setsShots) CalibrateAll(levels, generator, arena, games);
    // Must follow CalibrateAll, because the stars and the recorded wins depend on the final boards
    // and shots.
    SetStars(levels, arena, games, record);
    SaveChosen(levels, batch);
    SaveBotWins(record, options.drawings);
    fmt::print(stderr, "calibrated up to level {}\n", batch.last);
  }
  // Comes after the last save: the results stay on disk, but the tool exits with an error.
  if (arena.Faults() > 0) throw std::runtime_error("some games were faulty");
}

void CalibrateChosen(const Options& options) { CalibrateInBatches(options, true); }
void SetStarsOfChosen(const Options& options) { CalibrateInBatches(options, false); }

void PlayChosen(const Options& options) {
  constexpr int kGames = 5, kMostSeeds = 1'000'000'000;
  // Staying below a billion leaves an int plenty of room for the arena to count up from here.
  const int seed = options.seed ? options.seed : std::random_device()() % kMostSeeds;
  Arena arena(options.processes, seed);
  if (!Survey(LoadChosen(options), arena, options.games ? options.games : kGames)) {
    // Names the first seed, so that the run can be repeated with --seed.
    throw std::runtime_error(fmt::format("the levels fail on the seeds from {} on", seed));
  }
}

void DrawChosen(const Options& options) {
  const Levels levels = LoadChosen(options);
  if (levels.empty()) throw std::runtime_error("there is no such level");
  WriteFile(options.picture, DrawContactSheet(levels).EncodePng());
}

int Main(int argc, char** argv) {
  Options options;
  CLI::App app("Makes, tunes, plays and pictures the levels of Flinderpop.");
  app.require_subcommand(1);
  // Gives a subcommand the arguments that all of them share. `run` is called from the callback,
  // once the command line has been read.
  const auto add = [&](const char* name, const char* help, void (*run)(const Options&)) {
    CLI::App* command = app.add_subcommand(name, help);
    const CLI::Range numbers(1, kLevelCount);
    CLI::Option* first = command->add_option("first", options.first, "A level (default: all)");
    first->check(numbers);
    command->add_option("last", options.last, "The last of a range")->check(numbers);
    command->add_option("--drawings", options.drawings, "The folder of drawings");
    return command->callback([&options, first, run] {
      // `first` defaults to 1, so only the option itself can tell whether it was given. With no
      // numbers the range is all levels; with 12 alone it is 12 to 12.
      if (options.last == 0) options.last = first->empty() ? kLevelCount : options.first;
      run(options);
    });
  };
  add("generate", "Makes afresh the levels that are not drawn by hand", GenerateChosen);
  // These three play games and so share the arena's options. The positive checks also keep 0 free
  // to mean "not given" for games and seed.
  for (CLI::App* command :
       {add("calibrate", "Sets shots and stars from the bot's play", CalibrateChosen),
        add("stars", "Sets only the stars from the bot's play", SetStarsOfChosen),
        add("play", "Has the bot play the levels on fresh seeds", PlayChosen)}) {
    command->add_option("--games", options.games, "For each level")->check(CLI::PositiveNumber);
    command->add_option("--jobs", options.processes, "Games at a time")->check(CLI::PositiveNumber);
    command->add_option("--seed", options.seed, "Of the first game")->check(CLI::PositiveNumber);
  }
  add("sheet", "Draws a contact sheet of the boards", DrawChosen)
      ->add_option("--png", options.picture, "The picture to write")
      ->required();
  // The chosen command runs inside this macro. It handles CLI11's own parse errors and returns
  // their exit code; other exceptions go on to main, which prints them and returns 1.
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace fp::levels

int main(int argc, char** argv) try {
  return fp::levels::Main(argc, argv);
} catch (const std::exception& error) {
  fmt::print(stderr, "flinderpop-levels: {}\n", error.what());
  return 1;
}

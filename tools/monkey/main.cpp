// The random player as a program. A failing seed plays the same again with the same options.

#include <CLI/CLI.hpp>

#include "monkey/run.h"

int main(int argc, char** argv) try {
  using fp::monkey::Damage;
  const std::map<std::string, Damage> damages{{"levels", Damage::Levels},
                                              {"saves", Damage::Saves},
                                              {"tables", Damage::Tables},
                                              {"answers", Damage::Answers}};
  fp::monkey::RunSettings settings;
  int runs = 1;
  CLI::App app("Plays Flinderpop at random, and fails on a crash, a hang, an error or a trap.");
  app.add_option("--seed", settings.seed, "Of the first run (default: 1)");
  app.add_option("--runs", runs, "How many, with the seeds that follow (default: 1)");
  app.add_option("--minutes", settings.minutes, "Game time of each run (default: 5)");
  app.add_option("--damage", settings.damage, "Spoil what the game reads, and allow errors")
      ->transform(CLI::CheckedTransformer(damages))
      ->option_text("levels|saves|tables|answers");
  app.add_flag("--free-threads", settings.freeThreads, "Do not wait for the host's threads");
  app.add_flag("--trace", settings.traces, "Print every action and warning");
  CLI11_PARSE(app, argc, argv);

  // Nothing must be left in a buffer when a process forks or crashes.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  bool isSound = true;
  for (; runs > 0; --runs, ++settings.seed) isSound &= fp::monkey::PlayRun(settings);
  return isSound ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "flinderpop-monkey: %s\n", error.what());
  return 1;
}

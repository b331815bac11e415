/*
 * Parses the command line and runs frames until the player leaves; an exception becomes one line
 * on stderr and exit code 1.
 */
#include <cstdio>
#include <exception>

#include "desktop/launcher.h"

int main(int argc, char** argv) try {
  using fp::LaunchOptions;
  const auto options =
      LaunchOptions::Parse(LaunchOptions::Program::Launcher, {argv + 1, argv + argc});
  if (!options) return 0;

  fp::Launcher launcher(*options);
  while (launcher.RunFrame()) continue;
} catch (const std::exception& error) {
  std::fprintf(stderr, "flinderpop: %s\n", error.what());
  return 1;
}

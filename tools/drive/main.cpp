// The driver: the game without a window, a command a line in and a line of JSON out.

#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/session.h"
#include "engine/engine.h"

int main(int argc, char** argv) try {
  using fp::LaunchOptions;
  const auto options =
      LaunchOptions::Parse(LaunchOptions::Program::Driver, {argv + 1, argv + argc});
  if (!options) return 0;

  fp::drive::Session session(*options);
  for (std::string line; !fp::Engine::QuitRequested() && std::getline(std::cin, line);) {
    std::cout << session.Run(line).dump(-1, ' ', false, fp::drive::Json::error_handler_t::replace)
              << std::endl;
  }
} catch (const std::exception& error) {
  std::cerr << "flinderpop-drive: " << error.what() << '\n';
  return 1;
}

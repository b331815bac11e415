/*
 * Finds the data folder, proves that it can be written and sets the engine's global state from the
 * options. SetUpDevice does this in one pass; DataFolderOf is the part that the folder lock
 * shares, so both settle on the same folder. A folder that cannot be found or written ends the
 * set-up with an exception.
 */
#include "desktop/device_setup.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/math/random.h"
#include "engine/system/device.h"
#include "engine/system/resources.h"
#include "engine/system/time.h"

namespace fp {
namespace {

namespace fs = std::filesystem;

fs::path UserDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over, and the search goes on to HOME.
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "flinderpop";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local/share/flinderpop";
  throw std::runtime_error("HOME is not set: name a data folder with --data");
}

std::string WritableFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) {
    // Permissions do not tell the whole story, so a file is really made.
    std::string probe = folder / ".probe-XXXXXX";
    // mkstemp writes the real name into the string, so the removal below finds the file.
    if (const int file = mkstemp(probe.data()); file >= 0) {
      close(file);
      fs::remove(probe);
      // The folder exists by now, as canonical requires.
      return fs::canonical(folder);
    }
    error.assign(errno, std::generic_category());
  }
  throw std::runtime_error(
      fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
}

}  // namespace

std::string DataFolderOf(const LaunchOptions& options) {
  return options.dataFolder.empty() ? UserDataFolder() : fs::path(options.dataFolder);
}

void SetUpDevice(const LaunchOptions& options) {
  const fs::path data = DataFolderOf(options);
  Device::persistentDataPath = WritableFolder(data);
  Device::temporaryCachePath = WritableFolder(data / "Cache");
  Device::platform = options.editor ? RuntimePlatform::Editor : RuntimePlatform::Android;
  Screen::width = options.width;
  Screen::height = options.height;

  Random::Seed(options.seed ? *options.seed : std::random_device()());
  if (!options.resourceFolder.empty()) Resources::SearchFirst(options.resourceFolder);
  if (options.program == LaunchOptions::Program::Driver) {
    // The driver alone gets a virtual clock; without a given time it starts from the present one.
    Clock::SetVirtual(options.now ? static_cast<double>(*options.now) : Clock::Now());
  }
}

}  // namespace fp

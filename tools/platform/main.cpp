// The local reward platform on its own: several games can share it, and it can be measured.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "desktop/reward_platform.h"

namespace {

constexpr mode_t kOwnerOnly = 0600;

// The file holds the credentials, so nobody else may read it, even for a moment.
void WriteSecretFile(const std::string& file, const std::string& text) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
  if (descriptor < 0) throw std::runtime_error("Cannot write " + file);
  const bool written =
      fchmod(descriptor, kOwnerOnly) == 0 &&
      write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  if (close(descriptor) != 0 || !written) throw std::runtime_error("Cannot write " + file);
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app("The local reward platform, on 127.0.0.1", "flinderpop-platform");
  std::string ledger, settings;
  int port = 0;
  app.add_option("--ledger", ledger, "The SQLite ledger; made when missing")->required();
  app.add_option("--settings", settings,
                 "Written with fresh credentials and the addresses, in the form of --platform")
      ->required();
  app.add_option("--port", port, "The loopback port; a free one by default")
      ->check(CLI::Range(0, 65535));
  CLI11_PARSE(app, argc, argv);

  // Blocked before any thread starts, so that every thread leaves them to the wait below.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGTERM);
  sigaddset(&endings, SIGINT);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  const fp::StartedPlatform platform = fp::StartLocalPlatform(ledger, port);
  WriteSecretFile(settings, platform.settings.ToJson());
  const std::string& address = platform.settings.production.overseas;
  // The one line that whoever started it waits for; the address has no closing slash here.
  std::printf("{\"address\": %s}\n",
              nlohmann::json(address.substr(0, address.size() - 1)).dump().c_str());
  std::fflush(stdout);

  int ending = 0;
  sigwait(&endings, &ending);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "flinderpop-platform: %s\n", error.what());
  return 1;
}

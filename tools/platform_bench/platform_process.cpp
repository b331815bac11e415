#include "platform_bench/platform_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace fp::platform_bench {

PlatformProcess::PlatformProcess(const std::filesystem::path& program,
                                 const std::filesystem::path& folder) {
  const std::string ledger = folder / "ledger.sqlite", settings = folder / "settings.json";
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("No pipe");
  id_ = fork();
  if (id_ < 0) throw std::runtime_error("Cannot fork");
  if (id_ == 0) {
    dup2(ends[1], STDOUT_FILENO);
    close(ends[0]);
    close(ends[1]);
    execl(program.c_str(), program.c_str(), "--ledger", ledger.c_str(), "--settings",
          settings.c_str(), nullptr);
    _exit(127);
  }
  close(ends[1]);
  FILE* output = fdopen(ends[0], "r");
  char line[256] = {};
  const bool ready = std::fgets(line, sizeof line, output) != nullptr;
  std::fclose(output);
  ready_line_ = line;
  if (!ready || ready_line_.find("\"address\"") == std::string::npos) {
    Stop();
    throw std::runtime_error(program.string() + " did not start");
  }
  std::stringstream text;
  text << std::ifstream(settings).rdbuf();
  settings_ = PlatformSettings::FromJson(text.str());
}

PlatformProcess::~PlatformProcess() { Stop(); }

bool PlatformProcess::Stop(int signal) {
  if (id_ <= 0) return false;
  kill(id_, signal);
  int status = 0;
  waitpid(std::exchange(id_, -1), &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace fp::platform_bench

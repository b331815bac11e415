// A shell command that runs beside a test, and never outlives it.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace fp {

class Process {
 public:
  // The destructor sends `endSignal` and waits for the end.
  Process(const std::string& command, int endSignal) : endSignal_(endSignal) {
    const std::string script = "exec " + command;
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("Cannot start " + command);
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, endSignal);
    execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
    _exit(127);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  ~Process() {
    kill(id_, endSignal_);
    waitpid(id_, nullptr, 0);
  }

  bool IsRunning() const {
    siginfo_t end{};
    return waitid(P_PID, id_, &end, WEXITED | WNOHANG | WNOWAIT) == 0 && end.si_pid == 0;
  }

 private:
  const int endSignal_;
  pid_t id_;
};

}  // namespace fp

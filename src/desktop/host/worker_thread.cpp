/*
 * Runs posted tasks in order on one thread; one condition variable tells Run of new work and
 * WaitUntilIdle of an emptied queue.
 */
#include "desktop/host/worker_thread.h"

#include "engine/system/log.h"

namespace fp {

void WorkerThread::Post(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  changed_.notify_all();
}

void WorkerThread::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return tasks_.empty(); });
}

void WorkerThread::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !tasks_.empty(); }) && !stop.stop_requested()) {
    const std::function<void()> task = std::move(tasks_.front());
    // Unlocked while the task runs, so that it may itself call Post.
    lock.unlock();
    Guarded(task);
    lock.lock();
    tasks_.pop_front();
    changed_.notify_all();
  }
}

}  // namespace fp

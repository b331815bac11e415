/*
 * Runs each started routine up to its next wait and takes it up again when that wait is over.
 * Resume points runningTask at the task, and a Wait reached inside it records there what to resume
 * and when, so a Wait works only within a started routine. The frame passes pick the tasks that
 * are due and then sweep out the dead ones.
 */
#include "engine/scene/scheduler.h"

#include "engine/system/log.h"
#include "engine/system/time.h"

namespace fp {

struct Scheduler::Task {
  RoutineId id;
  Routine routine;
  Ref<Component> owner;
  Life life;
  uint32_t epoch;
  bool stopped = false;

  std::coroutine_handle<> next;  // the innermost of the routines that wait on each other
  Wait::For waitsFor = Wait::For::Time;
  double wakeTime = 0;
  uint64_t waitFrame = 0;
};

namespace {

// Held by pointer, as a running routine may start another and make the vector move its contents.
std::vector<std::unique_ptr<Scheduler::Task>> tasks;
Scheduler::Task* runningTask = nullptr;
RoutineId lastId = 0;

double NowFor(Wait::For what) {
  return what == Wait::For::UnscaledTime ? Time::UnscaledNow() : Time::Now();
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  runningTask->next = waiting;
  runningTask->waitsFor = what;
  runningTask->wakeTime = NowFor(what) + seconds;
  runningTask->waitFrame = Time::Frame();
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  if (!owner.gameObject().IsActive() || owner.IsDoomed()) return 0;
  tasks.emplace_back(
      new Task{++lastId, std::move(routine), owner, Life(owner), owner.routineEpoch_});
  Task& task = *tasks.back();
  task.next = task.routine.frame_;
  Resume(task);
  return task.id;
}

void Scheduler::Stop(RoutineId id) {
  // Only marks the task, so a routine may stop itself while it runs.
  for (const auto& task : tasks) task->stopped |= task->id == id;
}

bool Scheduler::IsLive(const Task& task) {
  return !task.stopped && task.life.Lasts() && task.owner->routineEpoch_ == task.epoch;
}

void Scheduler::Resume(Task& task) {
  // Put back afterwards, since a routine may start another from within.
  Task* outer = std::exchange(runningTask, &task);
  task.next.resume();
  runningTask = outer;
  if (task.routine.frame_.done()) {
    task.stopped = true;
    Guarded([&] { task.routine.await_resume(); });
  }
}

// A dead task's frame is freed only here, where no routine is running.
void Scheduler::ResumeWhere(bool (*isDue)(const Task&)) {
  // Routines started during the pass have already run to their first wait and are left for the
  // next pass.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (isDue(*tasks[i]) && IsLive(*tasks[i])) Resume(*tasks[i]);
  }
  std::erase_if(tasks, [](const auto& task) { return !IsLive(*task); });
}

void Scheduler::ResumeDue() {
  ResumeWhere([](const Task& task) {
    // Without the frame check a wait of 0 seconds could be over in the frame it began.
    return task.waitsFor != Wait::For::EndOfFrame && task.waitFrame < Time::Frame() &&
           task.wakeTime <= NowFor(task.waitsFor) + Time::kSlack;
  });
}

void Scheduler::ResumeAtEndOfFrame() {
  ResumeWhere([](const Task& task) { return task.waitsFor == Wait::For::EndOfFrame; });
}

void Scheduler::Clear() { tasks.clear(); }

}  // namespace fp

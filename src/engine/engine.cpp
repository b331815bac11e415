#include "engine/engine.h"

#include <deque>
#include <map>

#include "engine/animation/tween.h"
#include "engine/scene/alarm.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/system/input.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "engine/ui/pointer_target.h"

namespace fp {
namespace {

bool quitRequested = false;

// A deque, because a step may add another while it runs.
std::deque<std::function<void()>>& StepsOf(Engine::Phase phase) {
  static std::map<Engine::Phase, std::deque<std::function<void()>>> steps;
  return steps[phase];
}

void Run(Engine::Phase phase) {
  const auto& steps = StepsOf(phase);
  for (size_t i = 0; i < steps.size(); ++i) Guarded(steps[i]);
}

}  // namespace

void Engine::AddFrameStep(Phase phase, std::function<void()> step) {
  StepsOf(phase).push_back(std::move(step));
}

void Engine::Step(float seconds) {
  Time::BeginFrame(seconds);
  Input::BeginFrame();
  Run(Phase::Receive);
  World::StartNewComponents();
  Guarded(EventSystem::Dispatch);
  Run(Phase::Physics);

  World::Update();
  Alarm::RingDue();
  Scheduler::ResumeDue();
  Tween::UpdateAll();
  World::StartNewComponents();
  World::LateUpdate();
  Scheduler::ResumeAtEndOfFrame();

  World::DeleteDoomed();
  // A new scene is started at once, or it would be drawn for a frame as its builder left it.
  if (World::LoadRequestedScene()) World::StartNewComponents();
  Run(Phase::Finish);
}

void Engine::Quit() { quitRequested = true; }

bool Engine::QuitRequested() { return quitRequested; }

void Engine::Shutdown() {
  Run(Phase::Quit);
  World::Shutdown();
  Scheduler::Clear();
  Tween::Clear();
  Alarm::Clear();
  quitRequested = false;
}

}  // namespace fp

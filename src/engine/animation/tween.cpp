// How tweens run. What they move is in tween_kinds.cpp.
#include "engine/animation/tween_state.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace fp {
namespace {

// Owns the tweens that Start makes, while handles only watch them: a tween erased from here
// expires for its handles, unless a sequence holds it.
std::vector<std::shared_ptr<Tween::State>> running;

// Steps of a sequence leave `running` at the next update, so they have to be reached through the
// sequence. Only the first life is compared: an object given to OwnedBy is no target.
void KillWhereTargetIs(const Object& target, Tween::State& state) {
  state.killed |= state.lives.front().IsOf(target);
  for (const auto& step : state.steps) KillWhereTargetIs(target, *step.tween);
}

}  // namespace

Tween Tween::State::Start(const Object& target, float seconds, std::function<Apply()> begin) {
  const auto& state = running.emplace_back(std::make_shared<State>());
  state->lives.emplace_back(target);
  state->length = std::max(0.f, seconds);
  state->begin = std::move(begin);
  return Tween(state);
}

bool Tween::State::IsLive() const {
  return !finished && !killed && std::ranges::all_of(lives, &Life::Lasts);
}

// Any callback may end the tween's life, hence the test after each.
void Tween::State::Seek(double time) {
  // Returning before the delay is over also keeps `begin` from reading the start value too early.
  if (!IsLive() || time + Time::kSlack < delay) return;
  const bool ends = loops != kForever && time + Time::kSlack >= TotalLength();
  time = std::max(0.0, time - delay);

  // At the end, rounding down would give one cycle too many: three loops of 2 seconds end at 6,
  // where 6 / 2 is 3 but the last cycle is 2. A length of 0 cannot be divided by at all.
  const long reached =
      ends || length == 0 ? std::max(loops, 1) - 1 : std::lround(std::floor(time / length));
  if (reached != cycle && !steps.empty()) {
    // Plays the old cycle out first, so that steps which end between two updates still complete.
    // They must then be rewound, as finished tweens ignore Seek.
    SeekWithinCycle(length);
    for (const Step& step : steps) step.tween->Rewind();
  }
  cycle = reached;
  if (IsLive()) SeekWithinCycle(ends ? length : time - static_cast<double>(cycle) * length);

  if (onUpdate && IsLive()) Guarded(onUpdate);
  if (ends && IsLive()) {
    // Set before the callback, which therefore already finds the tween inactive.
    finished = true;
    if (onComplete) Guarded(onComplete);
  }
}

void Tween::State::SeekWithinCycle(double time) {
  for (size_t i = 0; i < steps.size() && IsLive(); ++i) steps[i].tween->Seek(time - steps[i].start);
  if (!begin) return;

  const float progress = length > 0 ? static_cast<float>(time / length) : 1;
  // Odd cycles run from 1 to 0, so two yoyo loops end on the start value.
  const bool backwards = loop == Loop::Yoyo && cycle % 2 == 1;
  killed |= !Guarded([&] {
    // Runs once in a tween's life: later cycles, and replays in a sequence, go from the same start
    // value.
    if (!apply) apply = begin();
    apply(fp::Eased(ease, backwards ? 1 - progress : progress));
  });
}

// A killed tween stays killed. `elapsed` needs no reset, since a step is sought by its sequence's
// time.
void Tween::State::Rewind() {
  finished = false;
  cycle = 0;
  for (const Step& step : steps) step.tween->Rewind();
}

void Tween::UpdateAll() {
  // The count is taken beforehand, so tweens started by callbacks wait for the next update. They
  // may make `running` reallocate, but the states themselves stay in place.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    State& state = *running[i];
    if (state.inSequence) continue;
    state.elapsed += state.unscaled ? Time::UnscaledDelta() : Time::Delta();
    state.Seek(state.elapsed);
  }
  std::erase_if(running, [](const auto& state) { return state->inSequence || !state->IsLive(); });
}

void Tween::Clear() { running.clear(); }

template <class Change>
Tween& Tween::Edit(Change change) {
  if (const auto state = state_.lock(); state && !state->finished) change(*state);
  return *this;
}

Tween& Tween::Delay(float seconds) {
  return Edit([&](State& state) { state.delay = seconds; });
}

Tween& Tween::Eased(Ease ease) {
  return Edit([&](State& state) { state.ease = ease; });
}

Tween& Tween::Loops(int count, Loop loop) {
  return Edit([&](State& state) {
    state.loops = count;
    state.loop = loop;
  });
}

Tween& Tween::Unscaled() {
  return Edit([](State& state) { state.unscaled = true; });
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  return Edit([&](State& state) { state.onUpdate = std::move(callback); });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  return Edit([&](State& state) { state.onComplete = std::move(callback); });
}

Tween& Tween::OwnedBy(const Object& owner) {
  return Edit([&](State& state) { state.lives.emplace_back(owner); });
}

// The empty callback marks the present end, and Join starts at the last step: after 1 second of
// steps, one of 0.5 starts at 1 and the length becomes 1.5.
Tween& Tween::Append(Tween step) { return AppendCallback({}).Join(std::move(step)); }

Tween& Tween::Join(Tween step) {
  return Edit([&](State& state) {
    const auto joining = step.state_.lock();
    if (!joining) return;
    const double start = state.steps.empty() ? 0 : state.steps.back().start;
    joining->inSequence = true;
    state.steps.push_back({start, joining});
    // Measured now, so set a step's delay and loops before joining it. A step that loops forever
    // counts as one loop.
    state.length = std::max(state.length, start + joining->TotalLength());
  });
}

Tween& Tween::AppendInterval(float seconds) {
  // The marker lies where the interval begins, so a Join after it starts there, while an Append
  // waits until the interval is over.
  return AppendCallback({}).Edit([&](State& state) { state.length += seconds; });
}

// A step of no length at the present end, which is also where the next Join starts.
Tween& Tween::AppendCallback(std::function<void()> callback) {
  return Edit([&](State& state) {
    auto step = std::make_shared<State>();
    // Borrows the target's life, as KillWhereTargetIs expects every state to have a first one.
    step->lives = {state.lives.front()};
    step->onComplete = std::move(callback);
    state.steps.push_back({state.length, std::move(step)});
  });
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsLive();
}

void Tween::Kill() {
  Edit([](State& state) { state.killed = true; });
}

void tween::KillAll(const Object& target) {
  for (const auto& state : running) KillWhereTargetIs(target, *state);
}

}  // namespace fp

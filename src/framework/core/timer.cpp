/*
 * Keeps one list of running timers and advances each of them on every application update. The
 * creating overloads all end in AddTimer, which appends to the list; Tick walks it, fires what is
 * due and drops what is finished or has lost its owner. Handles are shared, so a timer taken off
 * the list stays readable for whoever holds it. Callbacks may change the list in the middle of a
 * pass, which is why removals go through Remove. Init has to run before any timer can advance.
 */
#include "framework/core/timer.h"

#include <stdexcept>

#include "engine/system/log.h"
#include "engine/system/time.h"
#include "framework/core/application_manager.h"

namespace fp {
namespace {

// A timer without an owner is never orphaned.
bool IsOrphaned(const TimerEvent& timer) { return timer.owner && !timer.owner->Lasts(); }

// Checks the owner here as well, because DestroyTimer comes here without passing through Tick.
void Fire(const TimerEvent& timer) {
  if (!IsOrphaned(timer)) Guarded([&] { timer.m_callBack(timer.m_objs); });
}

// True when the timer has fired for the last time.
bool Advance(TimerEvent& timer) {
  timer.m_currentTimer += timer.m_isIgnoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
  // A wait of 0 is over at the first tick.
  if (timer.m_currentTimer < timer.m_timerSpace) return false;

  // Set before firing, so the callback sees a done timer; taken back below when more firings
  // follow.
  timer.m_isDone = true;
  Fire(timer);
  // With a count of 3 this reaches 1, 2 and 3, and the third firing is the last. kOnce stays at 0
  // and matches at once, so 0 and 1 both fire once. A negative count never matches and runs on.
  if (timer.m_repeatCount > 0) ++timer.m_currentRepeat;
  if (timer.m_currentRepeat != timer.m_repeatCount) {
    timer.m_isDone = false;
    // Drops the excess: a wait of 1 second in a frame of 2.5 fires once and starts again from 0.
    timer.m_currentTimer = 0;
  }
  return timer.m_isDone;
}

// The timer is already listed by now. The handle shares it, so the owner set here is the one that
// Tick sees.
TimerHandle GiveOwner(TimerHandle timer, const Object& owner) {
  timer->owner = Life(owner);
  return timer;
}

}  // namespace

void Timer::Init() { ApplicationManager::s_OnApplicationUpdate.Add(&Tick); }

// Callbacks may add and remove timers; Remove keeps `next_to_tick_` on the same timer.
void Timer::Tick() {
  // The size is read anew each turn, so a timer that a callback adds gets its first tick in this
  // same pass.
  for (next_to_tick_ = 0; next_to_tick_ < m_timers.size();) {
    // A copy, since the callback may remove this very timer from the list. The index moves on
    // before the callback runs, so that Remove can correct it.
    const TimerHandle timer = m_timers[next_to_tick_++];
    if (IsOrphaned(*timer) || Advance(*timer)) Remove(timer);
  }
}

bool Timer::Remove(const TimerHandle& timer) {
  const size_t index = std::ranges::find(m_timers, timer) - m_timers.begin();
  if (index == m_timers.size()) return false;
  m_timers.erase(m_timers.begin() + index);
  // If the timer at 2 is being ticked, the next is 3. Removing the one at 0 shifts the rest down,
  // and 2 is then the right next index; without this step a timer would miss its tick.
  if (index < next_to_tick_) --next_to_tick_;
  return true;
}

// Returns a copy in order of creation, so callers can destroy timers while they loop over it.
std::vector<TimerHandle> Timer::Named(const std::string& timerName) {
  std::vector<TimerHandle> named = m_timers;
  std::erase_if(named, [&](const TimerHandle& timer) { return timer->m_timerName != timerName; });
  return named;
}

TimerHandle Timer::DelayCallBack(const Object& owner, float delayTime, TimerCallBack callBack) {
  return GiveOwner(DelayCallBack(delayTime, callBack), owner);
}

TimerHandle Timer::CallBackOfIntervalTimer(const Object& owner, float spaceTime,
                                           TimerCallBack callBack) {
  return GiveOwner(CallBackOfIntervalTimer(spaceTime, callBack), owner);
}

TimerHandle Timer::DelayCallBack(float delayTime, TimerCallBack callBack, Arguments objs) {
  return AddTimer(delayTime, false, TimerEvent::kOnce, "", callBack, objs);
}

TimerHandle Timer::DelayCallBack(float delayTime, bool isIgnoreTimeScale, TimerCallBack callBack,
                                 Arguments objs) {
  return AddTimer(delayTime, isIgnoreTimeScale, TimerEvent::kOnce, "", callBack, objs);
}

TimerHandle Timer::CallBackOfIntervalTimer(float spaceTime, TimerCallBack callBack,
                                           Arguments objs) {
  return AddTimer(spaceTime, false, TimerEvent::kForever, "", callBack, objs);
}

TimerHandle Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale,
                                           TimerCallBack callBack, Arguments objs) {
  return AddTimer(spaceTime, isIgnoreTimeScale, TimerEvent::kForever, "", callBack, objs);
}

TimerHandle Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale,
                                           std::string timerName, TimerCallBack callBack,
                                           Arguments objs) {
  return AddTimer(spaceTime, isIgnoreTimeScale, TimerEvent::kForever, timerName, callBack, objs);
}

// The type of the second argument picks the overload: `true` means ignoring the time scale, 1
// means a single firing.
TimerHandle Timer::CallBackOfIntervalTimer(float spaceTime, int callBackCount,
                                           TimerCallBack callBack, Arguments objs) {
  return AddTimer(spaceTime, false, callBackCount, "", callBack, objs);
}

TimerHandle Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale,
                                           int callBackCount, TimerCallBack callBack,
                                           Arguments objs) {
  return AddTimer(spaceTime, isIgnoreTimeScale, callBackCount, "", callBack, objs);
}

TimerHandle Timer::CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale,
                                           int callBackCount, std::string timerName,
                                           TimerCallBack callBack, Arguments objs) {
  return AddTimer(spaceTime, isIgnoreTimeScale, callBackCount, timerName, callBack, objs);
}

TimerHandle Timer::AddTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                            std::string timerName, TimerCallBack callBack, Arguments objs) {
  static uint64_t serial = 0;
  const auto timer = std::make_shared<TimerEvent>();
  // Only generated names are numbered. A given name may be shared by several timers.
  timer->m_timerName = timerName.empty() ? std::to_string(++serial) : std::move(timerName);
  timer->m_repeatCount = callBackCount;
  timer->m_isIgnoreTimeScale = isIgnoreTimeScale;
  timer->m_callBack = std::move(callBack);
  timer->m_objs = std::move(objs);
  timer->m_timerSpace = spaceTime;
  m_timers.push_back(timer);
  return timer;
}

// Takes the handle by value: DestroyAllTimer passes the list's own front element, which Remove
// erases before Fire needs it.
void Timer::DestroyTimer(TimerHandle timer, bool isCallBack) {
  if (Remove(timer)) {
    // Off the list first, so the callback no longer finds its own timer there.
    if (isCallBack) Fire(*timer);
  } else if (!timer || !IsOrphaned(*timer)) {
    Log::Error("Timer DestroyTimer error: dont exist timer TimerEvent");
  }
}

void Timer::DestroyTimer(const std::string& timerName, bool isCallBack) {
  for (const TimerHandle& timer : Named(timerName)) DestroyTimer(timer, isCallBack);
}

// Takes the front until none is left, so timers that the last callbacks add go as well.
void Timer::DestroyAllTimer(bool isCallBack) {
  while (!m_timers.empty()) DestroyTimer(m_timers.front(), isCallBack);
}

void Timer::ResetTimer(const TimerHandle& timer) {
  // A finished or null handle is not in the list and is only logged. Resetting does not start a
  // finished timer again.
  if (std::ranges::find(m_timers, timer) == m_timers.end()) {
    Log::Error("Timer ResetTimer error: dont exist timer TimerEvent");
    return;
  }
  timer->m_currentTimer = 0;
  timer->m_currentRepeat = 0;
}

void Timer::ResetTimer(const std::string& timerName) {
  for (const TimerHandle& timer : Named(timerName)) ResetTimer(timer);
}

TimerHandle Timer::GetTimer(const std::string& timerName) {
  const std::vector<TimerHandle> named = Named(timerName);
  if (named.empty()) throw std::out_of_range("Get Timer  Exception not find ->" + timerName + "<-");
  return named.front();
}

bool Timer::GetIsExistTimer(const std::string& timerName) { return !Named(timerName).empty(); }

}  // namespace fp

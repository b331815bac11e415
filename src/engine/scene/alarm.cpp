/*
 * Keeps waiting calls sorted by time, so that RingDue need only look at the front of the map.
 */
#include "engine/scene/alarm.h"

#include <map>

#include "engine/system/log.h"
#include "engine/system/time.h"

namespace fp {
namespace {

std::multimap<double, std::function<void()>> alarms;

}  // namespace

void Alarm::At(const Object& owner, double time, std::function<void()> ring) {
  alarms.emplace(time, Owned(owner, std::move(ring)));
}

void Alarm::After(const Object& owner, float seconds, std::function<void()> ring) {
  At(owner, Time::Now() + seconds, std::move(ring));
}

// Takes out all due alarms before ringing the first, because a ringing alarm may add to the map or
// clear it.
void Alarm::RingDue() {
  std::vector<std::function<void()>> due;
  while (!alarms.empty() && alarms.begin()->first <= Time::Now() + Time::kSlack) {
    due.push_back(std::move(alarms.extract(alarms.begin()).mapped()));
  }
  for (const auto& ring : due) Guarded(ring);
}

void Alarm::Clear() { alarms.clear(); }

}  // namespace fp

// Delayed and repeating callbacks, ticked once a frame by the application host. Timers keep running
// across scene changes, so give one an owner whenever its callback touches a scene object:
//
//   Timer::DelayCallBack(*this, 0.5f, [this] { Pop(); });
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "framework/core/delegate.h"
#include "framework/core/heap_object_pool.h"

namespace fp {

using TimerCallBack = Delegate<const Arguments&>;

struct TimerEvent : IHeapObjectInterface {
  static constexpr int kOnce = 0;
  static constexpr int kForever = -1;

  void OnInit() override {}
  void OnPop() override { *this = {}; }
  void OnPush() override { m_isStop = true; }

  std::string m_timerName;
  int m_repeatCount = kOnce;  // Or kForever, or a number of firings.
  int m_currentRepeat = 0;
  bool m_isIgnoreTimeScale = false;
  TimerCallBack m_callBack;
  Arguments m_objs;
  float m_timerSpace = 0;    // Seconds to wait.
  float m_currentTimer = 0;  // Seconds waited.
  bool m_isDone = false;
  bool m_isStop = false;
  std::optional<Life> owner;
};

using TimerHandle = std::shared_ptr<TimerEvent>;

class Timer {
 public:
  static void Init();

  // These two end, without firing, when the owner's present life does.
  static TimerHandle DelayCallBack(const Object& owner, float delayTime, TimerCallBack callBack);
  static TimerHandle CallBackOfIntervalTimer(const Object& owner, float spaceTime,
                                             TimerCallBack callBack);

  static TimerHandle DelayCallBack(float delayTime, TimerCallBack callBack, Arguments objs = {});
  static TimerHandle DelayCallBack(float delayTime, bool isIgnoreTimeScale, TimerCallBack callBack,
                                   Arguments objs = {});

  // An interval timer fires at most once a frame and does not catch up.
  static TimerHandle CallBackOfIntervalTimer(float spaceTime, TimerCallBack callBack,
                                             Arguments objs = {});
  static TimerHandle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale,
                                             TimerCallBack callBack, Arguments objs = {});
  static TimerHandle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale,
                                             std::string timerName, TimerCallBack callBack,
                                             Arguments objs = {});
  static TimerHandle CallBackOfIntervalTimer(float spaceTime, int callBackCount,
                                             TimerCallBack callBack, Arguments objs = {});
  static TimerHandle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale,
                                             int callBackCount, TimerCallBack callBack,
                                             Arguments objs = {});
  static TimerHandle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale,
                                             int callBackCount, std::string timerName,
                                             TimerCallBack callBack, Arguments objs = {});

  // A timer without a name is given one of its own.
  static TimerHandle AddTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                              std::string timerName, TimerCallBack callBack, Arguments objs = {});

  // `isCallBack` fires the callback a last time. A name means every timer that bears it.
  static void DestroyTimer(TimerHandle timer, bool isCallBack = false);
  static void DestroyTimer(const std::string& timerName, bool isCallBack = false);
  static void DestroyAllTimer(bool isCallBack = false);
  static void ResetTimer(const TimerHandle& timer);
  static void ResetTimer(const std::string& timerName);

  // The oldest of that name. Throws when there is none.
  static TimerHandle GetTimer(const std::string& timerName);
  static bool GetIsExistTimer(const std::string& timerName);

 private:
  static void Tick();
  static bool Remove(const TimerHandle& timer);
  static std::vector<TimerHandle> Named(const std::string& timerName);

  static inline std::vector<TimerHandle> m_timers;  // In order of creation.
  static inline size_t next_to_tick_ = 0;
};

}  // namespace fp

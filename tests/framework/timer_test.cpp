/*
 * Checks when timers fire, using callbacks that append a letter to a string or record the time,
 * while the test advances the engine by whole frames or by seconds. It also covers timers that are
 * destroyed, reset, named or tied to an object's life. The last test covers the three kinds of
 * singleton.
 */
#include "framework/core/timer.h"

#include "engine/system/time.h"
#include "framework/core/application_manager.h"
#include "framework/core/singleton.h"
#include "framework/core/singleton_component.h"
#include "support/engine_test.h"

namespace fp {
namespace {

class TimerTest : public EngineTest {
 protected:
  TimerTest() { ApplicationManager::Init(); }

  TimerCallBack Note(char mark) {
    return [this, mark] { fired_ += mark; };
  }

  std::string fired_;
};

TEST_F(TimerTest, EveryTimerTicksOnceAFrameWhileCallbacksChangeTheList) {
  const TimerHandle earlier = Timer::CallBackOfIntervalTimer(0, Note('a'));
  Timer::DelayCallBack(0, Note('b'));
  TimerHandle self, later;
  // The lambda captures by reference because self and later get their values only after it is
  // made. In the first frame it destroys a timer that has already ticked, itself, and one still to
  // come, so d never fires. The f it adds waits for the next frame: "abce", then "fe".
  self = Timer::CallBackOfIntervalTimer(0, [&] {
    fired_ += 'c';
    for (const TimerHandle& timer : {earlier, self, later}) Timer::DestroyTimer(timer);
    Timer::DelayCallBack(0, Note('f'));
  });
  later = Timer::DelayCallBack(0, Note('d'));
  Timer::CallBackOfIntervalTimer(0, Note('e'));
  Step(2);
  EXPECT_EQ(fired_, "abcefe");
}

TEST_F(TimerTest, ACountedTimerDriftsSurvivesItsErrorsAndLeaves) {
  std::vector<double> times;
  Timer::CallBackOfIntervalTimer(0.6f, false, 3, "thrice",
                                 [&](const Arguments& args) {
                                   times.push_back(Time::Now());
                                   throw std::runtime_error(std::any_cast<const char*>(args.at(0)));
                                 },
                                 {"ouch"});
  ExpectError("ouch");
  RunFor(5, 0.25f);
  // Frames are 0.25 apart, so 0.6 is first passed at 0.75. The next interval counts from there,
  // 1.35, and fires at 1.5, then 2.1 fires at 2.25. Counting from the start would give 0.75, 1.25
  // and 2. Throwing each time doesn't end the timer early.
  EXPECT_THAT(times, testing::ElementsAre(0.75, 1.5, 2.25));
  EXPECT_THROW(Timer::GetTimer("thrice"), std::exception);
}

TEST_F(TimerTest, OnlyAnUnscaledTimerRunsWhileTimeStandsStill) {
  Time::scale = 0;
  Timer::DelayCallBack(0.5f, Note('s'));
  Timer::DelayCallBack(0.5f, /*isIgnoreTimeScale=*/true, Note('u'));
  RunFor(1);
  EXPECT_EQ(fired_, "u");
}

TEST_F(TimerTest, ANameMeansEveryTimerThatBearsIt) {
  const TimerHandle older = Timer::CallBackOfIntervalTimer(1, false, "twin", Note('a'));
  Timer::CallBackOfIntervalTimer(1, false, "twin", Note('b'));
  // With several timers of one name, the first one made is returned.
  EXPECT_EQ(Timer::GetTimer("twin"), older);
  RunFor(0.75f);
  // Both twins restart from zero, so the second 0.75 seconds don't complete the one-second
  // interval.
  Timer::ResetTimer("twin");
  RunFor(0.75f);
  EXPECT_EQ(fired_, "");

  // Calls each twin once as it goes. The two seconds after it show that neither fires again.
  Timer::DestroyTimer("twin", /*isCallBack=*/true);
  RunFor(2);
  EXPECT_EQ(fired_, "ab");
  ExpectError("Timer DestroyTimer error: dont exist timer TimerEvent");
  Timer::DestroyTimer(older);
}

TEST_F(TimerTest, AnOwnedTimerEndsWithItsOwnersLife) {
  GameObject& destroyed = GameObject::Create("destroyed");
  GameObject& reborn = GameObject::Create("reborn");
  Timer::DelayCallBack(destroyed, 0, Note('a'));
  const TimerHandle old_life = Timer::CallBackOfIntervalTimer(reborn, 0, Note('b'));
  Destroy(destroyed);
  reborn.EndLife();
  // Started after EndLife, so it belongs to the object's new life and still fires, while b ended
  // with the old one.
  Timer::DelayCallBack(reborn, 0, Note('c'));
  Step(3);
  EXPECT_EQ(fired_, "c");
  // The timer has already ended with its owner, so even a request to call back does nothing.
  Timer::DestroyTimer(old_life, /*isCallBack=*/true);
  EXPECT_EQ(fired_, "c");
}

struct Plain : Singleton<Plain> {};
struct Placed : SingletonComponent<Placed> {};
struct Lasting : DDOLSingleton<Lasting> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheFirstOfEachKindStays) {
  Plain::Instance();
  EXPECT_THROW(Plain(), SingletonException);
  EXPECT_EQ(&Lasting::Instance(), &Lasting::Instance());

  ExpectError("Placedis nothing");
  // Unlike Lasting, a Placed is not made on demand: until one is added to an object, the instance
  // is null and an error is logged.
  EXPECT_FALSE(Placed::Instance());
  const Ref<Placed> first = GameObject::Create("first").Add<Placed>();
  const Ref<Placed> second = GameObject::Create("second").Add<Placed>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(Placed::Instance(), first);
}

}  // namespace
}  // namespace fp

// Routines: coroutines that wait across frames. Component::StartRoutine runs one at once up to its
// first wait; it stops when its object is switched off or its life ends.
//
//   Routine Door::Slam() {
//     co_await Seconds(0.5f);
//     co_await Rattle();  // another routine, to its end
//   }
//
// Pass arguments by value, and never make a capturing lambda a coroutine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace fp {

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
        return done.promise().caller;
      }
    };

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

// Names a started routine; 0 names none.
using RoutineId = uint64_t;

struct Wait {
  enum class For { Time, UnscaledTime, EndOfFrame };

  For what;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}
};

// A wait for time always lasts until a later frame.
inline Wait Seconds(float seconds) { return {Wait::For::Time, seconds}; }
inline Wait UnscaledSeconds(float seconds) { return {Wait::For::UnscaledTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
inline Wait EndOfFrame() { return {Wait::For::EndOfFrame}; }

}  // namespace fp

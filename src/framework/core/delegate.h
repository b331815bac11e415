// Callbacks that can be told apart, so that one can be taken out of a list again.
#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace fp {

// The open argument list of events, timers and window callbacks.
using Arguments = std::vector<std::any>;

template <class T>
using CallBack = std::function<void(T)>;

// Made from any callable that takes the arguments, or takes none. Copies are equal to each other
// and to nothing else: keep one to remove the handler later. Calling an empty one does nothing.
template <class... Args>
class Delegate {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class Function>
  requires(!std::same_as<Function, Delegate> &&
           (std::invocable<Function&, Args...> || std::invocable<Function&>))
      Delegate(Function function) {
    if constexpr (std::invocable<Function&, Args...>) {
      target_ = std::make_shared<Target>(std::move(function));
    } else {
      target_ = std::make_shared<Target>(
          [function = std::move(function)](Args...) mutable { function(); });
    }
  }

  void operator()(Args... args) const {
    // The copy keeps the callable alive should it drop its own delegate.
    if (const auto target = target_; target && *target) (*target)(args...);
  }

  explicit operator bool() const { return target_ != nullptr; }
  auto operator<=>(const Delegate&) const = default;

 private:
  using Target = std::function<void(Args...)>;
  std::shared_ptr<Target> target_;
};

// Delegates called in the order they were added. A call runs those present when it began.
template <class Handler>
class CallChain {
 public:
  void Add(Handler handler) { handlers_.push_back(std::move(handler)); }

  // Removes the last occurrence, if there is one.
  void Remove(const Handler& handler) {
    const auto last = std::find(handlers_.rbegin(), handlers_.rend(), handler);
    if (last != handlers_.rend()) handlers_.erase(std::next(last).base());
  }

  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }

  template <class... Args>
  void operator()(Args&&... args) const {
    for (const Handler& handler : std::vector(handlers_)) handler(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace fp

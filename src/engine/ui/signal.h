// A list of listeners that may change while it is being called.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/system/log.h"

namespace fp {

using ListenerId = int;

template <class... Args>
class Signal {
 public:
  ListenerId Add(std::function<void(Args...)> listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  void Remove(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() { listeners_.clear(); }

  // Calls those who were listening when it began, each inside a guard.
  void Emit(Args... args) const {
    for (const auto& entry : std::vector(listeners_)) Guarded([&] { entry.second(args...); });
  }

 private:
  std::vector<std::pair<ListenerId, std::function<void(Args...)>>> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace fp

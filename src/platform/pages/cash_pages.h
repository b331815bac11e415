// What the start-up and the level hook ask of the cash pages.
#pragma once

#include <functional>
#include <string>

namespace fp {

struct CashPages {
  static inline std::function<void(int cash, const std::string& format, bool isDouble)>
      ShowCommonRewardPage = [](int, const std::string&, bool) {};
  static inline std::function<void()> InitWindowStack = [] {};
  static inline std::function<void()> AutoAddDay = [] {};
};

}  // namespace fp

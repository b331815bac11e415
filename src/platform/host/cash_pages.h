// The cash pages, as the host's callbacks need them. src/app/ connects them at start-up; until then
// a reward that the platform grants shows nowhere.
#pragma once

#include "framework/core/hook.h"

namespace fp {

class CashPages {
 public:
  virtual ~CashPages() = default;

  // The common reward popup for so many hundredths.
  virtual void ShowCash(int /*cash*/, bool /*isDouble*/) {}

  static inline Hook<CashPages> hook;
};

}  // namespace fp

// What the desktop host shows. The launcher has cards and a strip for it; the driver only listens.
// Every call comes on the host's thread, and an answer may be given from any.
#pragma once

#include <functional>
#include <string>

#include "engine/host.h"

namespace fp {

class HostFront {
 public:
  enum class Placeholder { Banner, MediumRectangle, LuckyBag };

  virtual ~HostFront() = default;

  // Every call of the game, before the host acts on it.
  virtual void Heard(const std::string& /*method*/, const HostArguments& /*arguments*/) {}

  virtual void ShowVideo(std::function<void(bool watched)> ended) = 0;
  virtual void ShowInterstitial() {}
  // By its name, such as "bonus_cash".
  virtual void ShowPage(const std::string& /*page*/) {}
  virtual void ShowPurchase(const std::string& /*productId*/) {}
  virtual void ShowPlaceholder(Placeholder /*which*/, bool /*shown*/) {}
};

}  // namespace fp

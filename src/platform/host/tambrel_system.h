// The game's own platform system component: it adds the cash balance and the back key.
#pragma once

#include <string>

#include "platform/host/tambrel_app_system.h"

namespace fp {

class Text;

class TambrelSystem : public TambrelApp::TambrelSystem {
 public:
  // A fixed amount or threshold in the player's currency: five times as much in India.
  static int getCashCount(int cash);

  // Fetches the balance; `text` then shows it after `mark`, and the top bar shows it too.
  static void getCash(Text& text, const std::string& mark);

 private:
  void Update() override;
};

}  // namespace fp

// Everything that a host may say to the game.
#pragma once

#include "monkey/mutate.h"

namespace fp::monkey {

struct HostMessage {
  // A sound one.
  static HostMessage Any(Dice& dice);
  void Spoil(Dice& dice);
  void Send() const;

  // The text has "$token" and "$mac" for the login's secrets, which differ from run to run.
  std::string object, name, text;
};

}  // namespace fp::monkey

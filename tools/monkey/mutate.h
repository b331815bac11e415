// Spoils a text in the ways that faulty programs and disks do, and in a few that only malice would.
#pragma once

#include <string>

#include "levels/generate/dice.h"

namespace fp::monkey {

using levels::Dice;

// Most changes swap one value for another, so that the text still parses and its sense is tested.
std::string Mutate(std::string text, Dice& dice);

}  // namespace fp::monkey

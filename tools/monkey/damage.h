// Spoils what the game reads from the disk.
#pragma once

#include "monkey/mutate.h"

namespace fp::monkey {

// In place: the records and the preferences that earlier launches have left.
void DamageSaves(const std::string& dataFolder, Dice& dice);
// These put spoilt copies into a folder that is searched before the baked resources.
void DamageTables(const std::string& resourceFolder, Dice& dice);
void DamageLevel(int level, const std::string& resourceFolder, Dice& dice);

}  // namespace fp::monkey

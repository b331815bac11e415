// The living things on the board: which template shows an elf, and how elves and spiders fidget.
#pragma once

#include <string>

#include "engine/animation/skeleton.h"

namespace fp {

std::string ElfTemplate(bool isBigElf);
// Gives a fresh figure of that template the looks of the flavour. Returns its animated part.
Skeleton& DressElf(GameObject& figure, bool isBigElf);

// Each plays one clip after another for the rest of the skeleton's life.
void StartElfIdling(Skeleton& elf);
void StartBigElfIdling(Skeleton& elf);
void StartSpiderIdling(Skeleton& spider);

}  // namespace fp

// The templates of a level's own effects: the witch, the aim, and what flies over the display.
#pragma once

namespace fp {

void RegisterLevelEffects();

}  // namespace fp

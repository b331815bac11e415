/*
 * Makes the board's effect templates known, group by group, through one call.
 */
#include "board/views/board_effects.h"

namespace fp {

void RegisterBoardEffects() {
  fx::RegisterElves();
  fx::RegisterCovers();
  fx::RegisterPops();
  fx::RegisterSkills();
  fx::RegisterSkillCombinations();
  fx::RegisterProps();
  fx::RegisterBucketEffects();
}

}  // namespace fp

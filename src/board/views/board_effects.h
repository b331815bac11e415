// The templates of the board's figures and effects, all under "FX/".
#pragma once

namespace fp {

void RegisterBoardEffects();

namespace fx {

void RegisterElves();
void RegisterCovers();
void RegisterPops();
void RegisterSkills();
void RegisterSkillCombinations();
void RegisterProps();
void RegisterBucketEffects();

}  // namespace fx
}  // namespace fp

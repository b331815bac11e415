// How a chapter is introduced, in the game's language. Chapters count from 0 here.
#pragma once

#include <string>

namespace fp {

std::string ChapterName(int index);
// Such as "Levels 6-15".
std::string ChapterLevels(int index);

}  // namespace fp

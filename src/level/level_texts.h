// The texts of a level's windows and lessons, in the player's language and ready to be shown.
#pragma once

#include <string>
#include <string_view>

namespace fp {

std::string WindowText(std::string_view key);
// With `value` in place of the text's "*".
std::string WindowText(std::string_view key, std::string_view value);
// For a text that may hold line breaks.
std::string WindowLines(std::string_view key);

// Both are empty for a level without a lesson.
struct LessonTexts {
  static LessonTexts Of(int level);

  std::string text1;  // the popup
  std::string text2;  // the speech bubble
};

}  // namespace fp

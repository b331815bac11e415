// Between UTF-8 and characters.
#pragma once

#include <string>
#include <string_view>

namespace fp {

// Removes the first character from a text that is not empty. A broken sequence reads as '?'.
char32_t TakeCharacter(std::string_view& text);
std::string ToUtf8(std::u32string_view characters);

}  // namespace fp

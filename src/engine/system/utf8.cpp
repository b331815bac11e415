/*
 * Decodes one character at a time from the front of a view, and encodes whole strings.
 */
#include "engine/system/utf8.h"

#include <bit>
#include <cstdint>

namespace fp {

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading ones give the length: 0xc3 has two. A single one marks a continuation byte, which
  // cannot start a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return '?';

  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and is read as the next character's start.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

std::string ToUtf8(std::u32string_view characters) {
  constexpr uint8_t kLeads[] = {0x00, 0xc0, 0xe0, 0xf0};
  std::string text;
  for (const char32_t character : characters) {
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // For 0x20ac two bytes follow: 0xe0 | 0x2 gives 0xe2, then come 0x82 and 0xac.
    text += static_cast<char>(kLeads[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3f));
  }
  return text;
}

}  // namespace fp

// Reading the short texts that come from the host and the platform.
#pragma once

#include <charconv>
#include <optional>
#include <string>

#include "framework/core/strings.h"

namespace fp {

// Nothing unless all of the text, but for blanks around it, is a number that a T can hold.
template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  T number{};
  const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || stop != text.end()) return std::nullopt;
  return number;
}

// Changes only A to Z.
inline std::string ToLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return text;
}

}  // namespace fp

// Cutting, joining and reading texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fp {

// Empty pieces are kept, so there is always at least one.
std::vector<std::string_view> SplitViews(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, char separator);

std::string Join(const std::vector<std::string>& items, std::string_view separator);
// Each in its short form, alike in every locale: "1", "0.5".
std::string JoinNumbers(std::initializer_list<float> numbers, std::string_view separator);

// Without blanks, tabs and line ends on either side.
std::string_view Trim(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Changes only A to Z.
std::string ToLower(std::string text);

// Nothing unless all of the text, but for blanks around it, is a finite number that a T can hold.
// T is int16_t, int, int64_t, uint64_t, float or double.
template <class T>
std::optional<T> ParseDecimal(std::string_view text);

}  // namespace fp

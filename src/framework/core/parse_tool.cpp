/*
 * Turns table and record texts into numbers, truth values, vectors, colours and arrays. Arrays are
 * cut at "|" and each piece goes to the parser for a single value; vectors and colours are cut at
 * "," and each piece is read as a float. One bad piece makes the whole call throw
 * std::invalid_argument, so no partly filled result is returned.
 */
#include "framework/core/parse_tool.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "framework/core/strings.h"

namespace fp {
namespace {

// The kind only words the message; Number decides what is accepted.
template <class Number>
Number ParseNumber(std::string_view value, std::string_view kind) {
  if (const std::optional<Number> number = ParseDecimal<Number>(value)) return *number;
  throw std::invalid_argument(fmt::format("\"{}\" is not a {} number", value, kind));
}

template <size_t kCount>
std::array<float, kCount> ParseComponents(std::string_view value, std::string_view type) {
  try {
    const auto pieces = SplitViews(value, ',');
    std::array<float, kCount> components;
    // A missing component makes at() throw std::out_of_range. That and a bad number are both
    // std::logic_error, so the catch turns either into one message that names the type and the
    // whole text. Pieces beyond kCount are not looked at: "1,2,3" read as a Vector2 gives 1 and 2.
    for (size_t i = 0; i < kCount; ++i) components[i] = ParseTool::String2Float(pieces.at(i));
    return components;
  } catch (const std::logic_error&) {
    throw std::invalid_argument(
        fmt::format("Parse{0}: Don't convert value to {0} value:{1}", type, value));
  }
}

// The text "1,2|3,4" with String2Vector2 gives two vectors, and an empty array text gives no items
// without calling the parser.
template <class T>
std::vector<T> ParseItems(std::string_view value, T (*parse)(std::string_view)) {
  std::vector<T> items;
  for (const std::string& item : ParseTool::String2StringArray(value)) items.push_back(parse(item));
  return items;
}

}  // namespace

int ParseTool::String2Int(std::string_view value) { return ParseNumber<int>(value, "whole"); }

int64_t ParseTool::String2Int64(std::string_view value) {
  return ParseNumber<int64_t>(value, "whole");
}

float ParseTool::String2Float(std::string_view value) {
  return ParseNumber<float>(value, "decimal");
}

bool ParseTool::String2Bool(std::string_view value) {
  // Case and surrounding blanks do not matter, so " True " is true, but "1" throws.
  const std::string word = ToLower(std::string(Trim(value)));
  if (word == "true" || word == "false") return word == "true";
  throw std::invalid_argument(fmt::format("\"{}\" is neither True nor False", value));
}

Vec2 ParseTool::String2Vector2(std::string_view value) {
  const auto [x, y] = ParseComponents<2>(value, "Vector2");
  return {x, y};
}

Vec3 ParseTool::String2Vector3(std::string_view value) {
  const auto [x, y, z] = ParseComponents<3>(value, "Vector3");
  return {x, y, z};
}

// All four components are required: "1,0,0" throws, as alpha has no default.
Color ParseTool::String2Color(std::string_view value) {
  const auto [r, g, b, a] = ParseComponents<4>(value, "Color");
  return {r, g, b, a};
}

std::vector<std::string> ParseTool::String2StringArray(std::string_view value) {
  for (const std::string_view nothing : {"", "null", "Null", "NULL", "None"}) {
    // The whole text must match exactly. "null|1" is split into two items, and as an int array it
    // throws at "null".
    if (value == nothing) return {};
  }
  return Split(value, '|');
}

std::vector<int> ParseTool::String2IntArray(std::string_view value) {
  return ParseItems(value, String2Int);
}

std::vector<float> ParseTool::String2FloatArray(std::string_view value) {
  return ParseItems(value, String2Float);
}

std::vector<bool> ParseTool::String2BoolArray(std::string_view value) {
  return ParseItems(value, String2Bool);
}

std::vector<Vec2> ParseTool::String2Vector2Array(std::string_view value) {
  return ParseItems(value, String2Vector2);
}

std::vector<Vec3> ParseTool::String2Vector3Array(std::string_view value) {
  return ParseItems(value, String2Vector3);
}

}  // namespace fp

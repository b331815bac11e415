/*
 * Cuts, joins and parses text without shared state. Split copies the views of SplitViews,
 * JoinNumbers formats and leaves the rest to Join, and ParseDecimal trims before it reads. Views
 * point into the caller's text, which must outlive them.
 */
#include "framework/core/strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace fp {

std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Each turn cuts off one piece and its separator, so "a,,b" gives "a", "" and then "b" below.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  const auto pieces = SplitViews(text, separator);
  return {pieces.begin(), pieces.end()};
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
  std::string text;
  for (const std::string& item : items) {
    // Compares addresses, not texts, so a later item equal to the first still gets its separator.
    if (&item != &items.front()) text += separator;
    text += item;
  }
  return text;
}

std::string JoinNumbers(std::initializer_list<float> numbers, std::string_view separator) {
  std::vector<std::string> texts;
  // At most seven significant digits: 12345678 becomes "1.234568E+07".
  for (const float number : numbers) texts.push_back(fmt::format("{:.7G}", number));
  return Join(texts, separator);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 forever, so it replaces nothing. Inserted text is not
  // searched again.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return text;
}

template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign. "+5" loses it, while "+-5" keeps it and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
  // Turns away overflow, leftovers such as the ".5" of "1.5" read as an int, and "inf".
  if (error != std::errc() || stop != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

template std::optional<int16_t> ParseDecimal(std::string_view);
template std::optional<int> ParseDecimal(std::string_view);
template std::optional<int64_t> ParseDecimal(std::string_view);
template std::optional<uint64_t> ParseDecimal(std::string_view);
template std::optional<float> ParseDecimal(std::string_view);
template std::optional<double> ParseDecimal(std::string_view);

}  // namespace fp

/*
 * Converts enumeration values to names and back, and finds an enumeration's description by its own
 * name. Each description enters itself in a shared registry when it is constructed. Names come
 * either from a comma-separated list or from a prefix and a number, and are kept as views, so the
 * texts passed in must outlive the object, as literals do.
 */
#include "framework/core/named_enum.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include "framework/core/strings.h"

namespace fp {
namespace {

// The map is local to the function so that it exists when the first global EnumInfo registers,
// whatever order the source files are initialised in.
std::map<std::string_view, const EnumInfo*>& KnownEnums() {
  static std::map<std::string_view, const EnumInfo*> known;
  return known;
}

}  // namespace

EnumInfo::EnumInfo(std::string_view name, std::string_view values)
    : name_(name), values_(SplitViews(values, ',')), count_(std::ssize(values_)) {
  // FP_NAMED_ENUM turns its arguments into text with a blank after each comma, which must go
  // before names can match.
  for (std::string_view& value : values_) value = Trim(value);
  KnownEnums()[name] = this;
}

EnumInfo::EnumInfo(std::string_view name, std::string_view prefix, int count)
    : name_(name), prefix_(prefix), count_(count) {
  KnownEnums()[name] = this;
}

const EnumInfo* EnumInfo::Find(std::string_view name) {
  const auto found = KnownEnums().find(name);
  return found == KnownEnums().end() ? nullptr : found->second;
}

std::string EnumInfo::NameOf(int value) const {
  if (value < 0 || value >= count_) return std::to_string(value);
  // Numbered names count from 1 and values from 0, so value 0 with the prefix A is "A1".
  return prefix_.empty() ? std::string(values_[value]) : fmt::format("{}{}", prefix_, value + 1);
}

std::optional<int> EnumInfo::TryParse(std::string_view text) const {
  int value = -1;
  if (prefix_.empty()) {
    // An unknown text gives the position past the end, which equals count_ and fails the range
    // test below.
    value = std::ranges::find(values_, text) - values_.begin();
  } else if (int number = 0; text.starts_with(prefix_)) {
    std::from_chars(text.data() + prefix_.size(), text.data() + text.size(), number);
    // from_chars reads "A01" and "A1x" both as 1; comparing with the name built from that number
    // refuses them.
    if (number > 0 && NameOf(number - 1) == text) value = number - 1;
  }
  if (value < 0 || value >= count_) return std::nullopt;
  return value;
}

int EnumInfo::Parse(std::string_view text) const {
  if (const auto value = TryParse(text)) return *value;
  throw std::invalid_argument(fmt::format("{} has no value named \"{}\"", name_, text));
}

}  // namespace fp

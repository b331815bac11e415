// Enumerations that know the names of their values, for tables and records that refer to them in
// text. Values count from 0 in the order given.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fp {

class EnumInfo {
 public:
  // `values` is the names, separated by commas.
  EnumInfo(std::string_view name, std::string_view values);
  // The values are named `prefix`1 to `prefix``count`.
  EnumInfo(std::string_view name, std::string_view prefix, int count);
  EnumInfo(const EnumInfo&) = delete;
  EnumInfo& operator=(const EnumInfo&) = delete;

  // The enumeration of that name, or null.
  static const EnumInfo* Find(std::string_view name);

  std::string_view Name() const { return name_; }
  int Count() const { return count_; }
  // A value without a name gives its number.
  std::string NameOf(int value) const;
  std::optional<int> TryParse(std::string_view text) const;
  // Throws std::invalid_argument for a text that names no value.
  int Parse(std::string_view text) const;

 private:
  std::string_view name_;
  std::string_view prefix_;
  std::vector<std::string_view> values_;
  int count_;
};

template <class E>
concept NamedEnum = requires(E value) {
  InfoOf(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
  return InfoOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
E ParseEnum(std::string_view text) {
  return static_cast<E>(InfoOf(E{}).Parse(text));
}

template <NamedEnum E>
int EnumCount() {
  return InfoOf(E{}).Count();
}

}  // namespace fp

#define FP_NAMED_ENUM(Name, ...)                                      \
  enum class Name;                                                    \
  inline const ::fp::EnumInfo k##Name##Info(#Name, #__VA_ARGS__);     \
  inline const ::fp::EnumInfo& InfoOf(Name) { return k##Name##Info; } \
  enum class Name { __VA_ARGS__ }

// For long runs such as A1 to A1100. Only the ends are spelt out; reach the rest by name or cast.
#define FP_NUMBERED_ENUM(Name, prefix, count)                         \
  enum class Name;                                                    \
  inline const ::fp::EnumInfo k##Name##Info(#Name, #prefix, count);   \
  inline const ::fp::EnumInfo& InfoOf(Name) { return k##Name##Info; } \
  enum class Name { prefix##1, prefix##count = count - 1 }

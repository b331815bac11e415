// One record group: typed values by key, in the order the keys were first set.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/single_field.h"

namespace fp {

class RecordTable {
 public:
  // The table of a file's text; nothing when the text is not a JSON object. A member that is not a
  // valid cell is logged and left out.
  static std::optional<RecordTable> TryAnalysis(std::string_view data);
  // The same, with an empty table in place of nothing.
  static RecordTable Analysis(std::string_view data);
  static std::string Serialize(const RecordTable& table);

  // Throws when the key is missing.
  const SingleField& GetRecord(std::string_view key) const;

  // A missing key reads as the default. So does a text that does not parse, which is logged.
  std::string GetRecord(std::string_view key, const char* defaultValue) const;
  std::string GetRecord(std::string_view key, std::string_view defaultValue) const;
  bool GetRecord(std::string_view key, bool defaultValue) const;
  int GetRecord(std::string_view key, int defaultValue) const;
  int64_t GetRecord(std::string_view key, int64_t defaultValue) const;
  float GetRecord(std::string_view key, float defaultValue) const;
  Vec2 GetRecord(std::string_view key, Vec2 defaultValue) const;
  Vec3 GetRecord(std::string_view key, Vec3 defaultValue) const;
  Color GetRecord(std::string_view key, Color defaultValue) const;

  void SetRecord(std::string_view key, SingleField value);
  // Leaves the key out as damaged, until it is set again.
  void DropDamaged(std::string_view key);
  // Whether the key was stored but could not be used.
  bool IsDamaged(std::string_view key) const { return damaged_.contains(key); }
  template <NamedEnum E>
  void SetEnumRecord(std::string_view key, E value) {
    SetRecord(key, EnumName(value));
  }

  bool ContainsKey(std::string_view key) const { return cells_.contains(key); }
  const std::vector<std::string>& Keys() const { return keys_; }

 private:
  template <class T>
  T Read(std::string_view key, T (SingleField::*parse)() const, T defaultValue) const;

  std::vector<std::string> keys_;
  std::map<std::string, SingleField, std::less<>> cells_;
  std::set<std::string, std::less<>> damaged_;
};

}  // namespace fp

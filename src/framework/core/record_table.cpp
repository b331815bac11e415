/*
 * Turns a record group into file text and back, and answers typed reads from it. TryAnalysis hands
 * each member of the outer JSON object to ParseCell; one that fails goes to DropDamaged instead of
 * SetRecord, so a bad member does not cost the others. Number, bool, vector and colour reads share
 * Read, which parses the cell's text at each call. keys_ and cells_ hold the same keys, keys_
 * giving the order that Serialize writes, and a key in damaged_ is in neither.
 */
#include "framework/core/record_table.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/system/log.h"
#include "framework/core/json.h"

namespace fp {
namespace {

// A cell is a JSON text inside a JSON string. Only the outer string escapes what is not ASCII.
std::string CellText(const SingleField& cell) {
  // Bytes that are not valid UTF-8 are replaced here, because dump would throw on them by default
  // and the group could not be written.
  const auto quoted = [](const std::string& text) {
    return JsonValue(text).dump(-1, ' ', false, JsonValue::error_handler_t::replace);
  };
  return fmt::format(R"({{"m_type":{},"m_content":{},"m_enumType":{}}})",
                     static_cast<int>(cell.m_type), quoted(cell.m_content),
                     quoted(cell.m_enumType));
}

// Throws for a member that is not a string or a cell without m_type or m_content, and TryAnalysis
// catches it. A missing m_enumType is allowed and reads as empty.
SingleField ParseCell(const JsonValue& member) {
  const JsonValue cell = FrameWork::Json::Parse(member.get<std::string>());
  // A type code is one of the whole numbers that name a type; anything else would not convert.
  const JsonValue& type = cell.at("m_type");
  // A code too big for int64_t wraps to a negative number and is refused too; 1.0 is a float to
  // JSON and fails the first test.
  if (!type.is_number_integer() || type.get<int64_t>() < 0 ||
      type.get<int64_t>() > static_cast<int64_t>(FieldType::Vector3Array)) {
    throw std::invalid_argument(
        fmt::format("no type has the code {}", type.is_number() ? type.dump() : type.type_name()));
  }
  return {static_cast<FieldType>(type.get<int>()), cell.at("m_content").get<std::string>(),
          cell.value("m_enumType", "")};
}

}  // namespace

std::optional<RecordTable> RecordTable::TryAnalysis(std::string_view data) {
  const JsonValue members = FrameWork::Json::Deserialize(data);
  if (!members.is_object()) return std::nullopt;
  RecordTable table;
  for (const auto& [key, member] : members.items()) {
    try {
      table.SetRecord(key, ParseCell(member));
    } catch (const std::exception& error) {
      Log::Error("The record {} is damaged and reads as its default: {}", key, error.what());
      table.DropDamaged(key);
    }
  }
  return table;
}

RecordTable RecordTable::Analysis(std::string_view data) {
  return TryAnalysis(data).value_or(RecordTable());
}

std::string RecordTable::Serialize(const RecordTable& table) {
  // Joined by hand: filling an ordered JSON object is quadratic, and a group can hold a key a
  // level.
  std::string members;
  for (const std::string& key : table.keys_) {
    if (!members.empty()) members += ',';
    members += FrameWork::Json::Serialize(key) + ':';
    members += FrameWork::Json::Serialize(CellText(table.GetRecord(key)));
  }
  return '{' + members + '}';
}

const SingleField& RecordTable::GetRecord(std::string_view key) const {
  const auto found = cells_.find(key);
  if (found == cells_.end()) throw std::out_of_range(fmt::format("RecordTable Not Find {}", key));
  return found->second;
}

// Only invalid_argument counts as text that does not parse. The cell itself stays, so the next
// save of the group writes it back unchanged.
template <class T>
T RecordTable::Read(std::string_view key, T (SingleField::*parse)() const, T defaultValue) const {
  const auto found = cells_.find(key);
  if (found == cells_.end()) return defaultValue;
  try {
    return (found->second.*parse)();
  } catch (const std::invalid_argument& error) {
    Log::Error("The record {} reads as its default: {}", key, error.what());
    return defaultValue;
  }
}

// Without this overload a string literal would pick the bool one, since pointer to bool is a
// standard conversion and wins over std::string_view. The pointer must not be null.
std::string RecordTable::GetRecord(std::string_view key, const char* defaultValue) const {
  return GetRecord(key, std::string_view(defaultValue));
}

std::string RecordTable::GetRecord(std::string_view key, std::string_view defaultValue) const {
  return ContainsKey(key) ? GetRecord(key).GetString() : std::string(defaultValue);
}

bool RecordTable::GetRecord(std::string_view key, bool defaultValue) const {
  return Read(key, &SingleField::GetBool, defaultValue);
}

int RecordTable::GetRecord(std::string_view key, int defaultValue) const {
  return Read(key, &SingleField::GetInt, defaultValue);
}

int64_t RecordTable::GetRecord(std::string_view key, int64_t defaultValue) const {
  return Read(key, &SingleField::GetInt64, defaultValue);
}

float RecordTable::GetRecord(std::string_view key, float defaultValue) const {
  return Read(key, &SingleField::GetFloat, defaultValue);
}

Vec2 RecordTable::GetRecord(std::string_view key, Vec2 defaultValue) const {
  return Read(key, &SingleField::GetVector2, defaultValue);
}

Vec3 RecordTable::GetRecord(std::string_view key, Vec3 defaultValue) const {
  return Read(key, &SingleField::GetVector3, defaultValue);
}

Color RecordTable::GetRecord(std::string_view key, Color defaultValue) const {
  return Read(key, &SingleField::GetColor, defaultValue);
}

void RecordTable::SetRecord(std::string_view key, SingleField value) {
  if (const auto found = damaged_.find(key); found != damaged_.end()) damaged_.erase(found);
  // `second` is true only for a new key, so setting a, b and a again leaves keys_ as a, b.
  const bool is_new = cells_.insert_or_assign(std::string(key), std::move(value)).second;
  if (is_new) keys_.emplace_back(key);
}

// `key` must not view a string inside keys_ or cells_, because both are changed here while it is
// still in use. A key set again later goes to the end of the order.
void RecordTable::DropDamaged(std::string_view key) {
  damaged_.emplace(key);
  const auto found = cells_.find(key);
  if (found == cells_.end()) return;
  cells_.erase(found);
  std::erase(keys_, key);
}

}  // namespace fp

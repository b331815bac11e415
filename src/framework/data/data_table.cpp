/*
 * Reads typed values out of a table's records and keeps the records in step with their list of
 * ids. A getter fetches text through Cell, which falls back from the record to the table's
 * default, and passes it to Parse, which adds the place to any complaint. AddData and SetData tie
 * a record to its table; until then it has no defaults to fall back on. The first of TableKeys is
 * the column that identifies a record.
 */
#include "framework/data/data_table.h"

#include <fmt/core.h>

#include <stdexcept>

#include "framework/core/parse_tool.h"

namespace fp {
namespace {

template <class T>
std::optional<T> Find(const std::map<std::string, T>& values, const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

// A record that no table has taken yet gives an empty name.
std::string TableNameOf(const SingleData& record) {
  return record.data ? record.data->m_tableName : "";
}

}  // namespace

// The record's own cell wins, then the table's default for that column. With neither it throws
// out_of_range; `type` only shapes the message.
std::string SingleData::Cell(Key key, FieldType type) const {
  if (const auto own = Find(cells, key)) return *own;
  if (const auto fallback = data ? data->GetDefault(key) : std::nullopt) return *fallback;
  const bool is_text = type == FieldType::String || type == FieldType::StringArray;
  throw std::out_of_range(fmt::format(
      "Don't Exist Value or DefaultValue {}{}<- key : ->{}<-  singleDataName : ->{}<-",
      is_text ? "by ->" : "TableName is :->", TableNameOf(*this), key, m_SingleDataKey));
}

template <class Parser>
auto SingleData::Parse(Key key, FieldType type, Parser parse) const {
  // Outside the try, so a missing cell keeps the out_of_range of Cell. Only invalid_argument from
  // the parser is reworded, with table, record, key and content.
  const std::string text = Cell(key, type);
  try {
    return parse(text);
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument(
        fmt::format("SingleData Get{} Error TableName is :->{}<- singleDataName : ->{}<- key : "
                    "->{}<- content : ->{}<-\n{}",
                    EnumName(type), TableNameOf(*this), m_SingleDataKey, key, text, error.what()));
  }
}

std::optional<std::string> SingleData::GetString(Key key) const {
  std::string text = Cell(key, FieldType::String);
  // Exact spellings only: "null" gives nothing, but "None" comes back as text. A cell that holds
  // "null" does not fall back to the default, and a missing cell still throws.
  for (const std::string_view nothing : {"Null", "null", "NULL", "nu11", "none", "nil", ""}) {
    if (text == nothing) return std::nullopt;
  }
  return text;
}

// The typed getters do not look at the column's recorded type; what counts is whether the text
// parses.
int SingleData::GetInt(Key key) const { return Parse(key, FieldType::Int, ParseTool::String2Int); }

float SingleData::GetFloat(Key key) const {
  return Parse(key, FieldType::Float, ParseTool::String2Float);
}

bool SingleData::GetBool(Key key) const {
  return Parse(key, FieldType::Bool, ParseTool::String2Bool);
}

Vec2 SingleData::GetVector2(Key key) const {
  return Parse(key, FieldType::Vector2, ParseTool::String2Vector2);
}

Vec3 SingleData::GetVector3(Key key) const {
  return Parse(key, FieldType::Vector3, ParseTool::String2Vector3);
}

Color SingleData::GetColor(Key key) const {
  return Parse(key, FieldType::Color, ParseTool::String2Color);
}

std::vector<std::string> SingleData::GetStringArray(Key key) const {
  return Parse(key, FieldType::StringArray, ParseTool::String2StringArray);
}

std::vector<int> SingleData::GetIntArray(Key key) const {
  return Parse(key, FieldType::IntArray, ParseTool::String2IntArray);
}

std::vector<float> SingleData::GetFloatArray(Key key) const {
  return Parse(key, FieldType::FloatArray, ParseTool::String2FloatArray);
}

std::vector<bool> SingleData::GetBoolArray(Key key) const {
  return Parse(key, FieldType::BoolArray, ParseTool::String2BoolArray);
}

std::vector<Vec2> SingleData::GetVector2Array(Key key) const {
  return Parse(key, FieldType::Vector2Array, ParseTool::String2Vector2Array);
}

std::vector<Vec3> SingleData::GetVector3Array(Key key) const {
  return Parse(key, FieldType::Vector3Array, ParseTool::String2Vector3Array);
}

// The caller supplies the enumeration. The name kept by SetFieldType is not consulted.
int SingleData::GetEnum(Key key, const EnumInfo& type) const {
  return Parse(key, FieldType::Enum, [&](std::string_view text) { return type.Parse(text); });
}

FieldType DataTable::GetFieldType(Key key) const {
  // The identifier column is text whatever type was recorded for it. Other columns without a type
  // count as text too.
  if (!TableKeys.empty() && key == TableKeys.front()) return FieldType::String;
  return Find(m_tableTypes, key).value_or(FieldType::String);
}

void DataTable::SetFieldType(Key key, FieldType type, const std::string& enumType) {
  m_tableTypes[key] = type;
  // Clears the old name first, so a column changed from Enum to Int keeps no enumeration.
  m_tableEnumTypes.erase(key);
  if (!enumType.empty()) m_tableEnumTypes[key] = enumType;
}

std::optional<std::string> DataTable::GetEnumType(Key key) const {
  return Find(m_tableEnumTypes, key);
}

std::optional<std::string> DataTable::GetDefault(Key key) const {
  return Find(m_defaultValue, key);
}

std::optional<std::string> DataTable::GetNote(Key key) const { return Find(m_noteValue, key); }

// Null when there is no such record. The pointer is good until the record is removed or the table
// goes; SetData on the same id changes what it points to.
const SingleData* DataTable::GetLineFromKey(Key key) const {
  const auto found = records_.find(key);
  return found == records_.end() ? nullptr : &found->second;
}

// Reads the record's own cells only, so a default cannot stand in for a missing identifier.
std::optional<std::string> DataTable::IdentifierOf(const SingleData& data) const {
  return TableKeys.empty() ? std::nullopt : Find(data.cells, TableKeys.front());
}

// Refuses an identifier that is already present, where SetData replaces the record.
void DataTable::AddData(SingleData data) {
  const auto id = IdentifierOf(data);
  if (!id) throw std::invalid_argument("Add SingleData fail! The dataTable dont have MainKey!");
  if (records_.contains(*id)) throw std::invalid_argument("Two records have the identifier " + *id);
  SetData(std::move(data));
}

void DataTable::SetData(SingleData data) {
  const auto id = IdentifierOf(data);
  if (!id) throw std::invalid_argument("Add SingleData fail! The dataTable dont have MainKeyKey!");
  // The record looks up defaults and its table's name through this pointer, so the table must
  // outlive it.
  data.data = this;
  data.m_SingleDataKey = *id;
  // `second` is true only for a new identifier. Setting "a" again in a table of "a", "b" leaves
  // the ids as they are, and "a" keeps its place.
  if (records_.insert_or_assign(*id, std::move(data)).second) TableIDs.push_back(*id);
}

void DataTable::RemoveData(Key key) {
  const auto record = records_.extract(key);
  if (!record) throw std::out_of_range("Add SingleData fail!");
  // Compares with the extracted record's own key, because the caller may have passed an element of
  // TableIDs, which erasing would overwrite.
  std::erase(TableIDs, record.key());
}

}  // namespace fp

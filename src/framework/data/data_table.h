// The general table format: tab-separated text with a line of column keys, optional "type", "note"
// and "default" lines, and a record a line. The first column holds the records' identifiers.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/single_field.h"

namespace fp {

// What a column's values refer to.
FP_NAMED_ENUM(DataFieldAssetType, Data, LocalizedLanguage, Prefab, TableKey, Texture);

class DataTable;

// One record. A getter reads the record's cell or else the column's default, and throws when there
// is neither or the text does not parse.
class SingleData {
 public:
  using Key = const std::string&;

  // Nothing for the words that stand for no text, such as "null".
  std::optional<std::string> GetString(Key key) const;
  int GetInt(Key key) const;
  float GetFloat(Key key) const;
  bool GetBool(Key key) const;
  Vec2 GetVector2(Key key) const;
  Vec3 GetVector3(Key key) const;
  Color GetColor(Key key) const;
  std::vector<std::string> GetStringArray(Key key) const;
  std::vector<int> GetIntArray(Key key) const;
  std::vector<float> GetFloatArray(Key key) const;
  std::vector<bool> GetBoolArray(Key key) const;
  std::vector<Vec2> GetVector2Array(Key key) const;
  std::vector<Vec3> GetVector3Array(Key key) const;
  template <NamedEnum E>
  E GetEnum(Key key) const {
    return static_cast<E>(GetEnum(key, InfoOf(E{})));
  }

  std::map<std::string, std::string> cells;  // By column key; empty cells are left out.
  const DataTable* data = nullptr;
  std::string m_SingleDataKey;

 private:
  int GetEnum(Key key, const EnumInfo& type) const;
  std::string Cell(Key key, FieldType type) const;
  template <class Parser>
  auto Parse(Key key, FieldType type, Parser parse) const;
};

class DataTable {
 public:
  using Key = const std::string&;

  DataTable() = default;
  // Its records point back at it.
  DataTable(const DataTable&) = delete;
  DataTable& operator=(const DataTable&) = delete;

  // Throws, naming the row and column, when the text is not such a table.
  static std::shared_ptr<DataTable> Analysis(std::string_view stringData);
  static std::string Serialize(const DataTable& data);

  FieldType GetFieldType(Key key) const;
  void SetFieldType(Key key, FieldType type, const std::string& enumType = "");
  std::optional<std::string> GetEnumType(Key key) const;
  std::optional<std::string> GetDefault(Key key) const;
  void SetDefault(Key key, const std::string& value) { m_defaultValue[key] = value; }
  std::optional<std::string> GetNote(Key key) const;
  void SetNote(Key key, const std::string& note) { m_noteValue[key] = note; }

  // Null when no record has that identifier.
  const SingleData* GetLineFromKey(Key key) const;
  // Throws when the identifier is taken.
  void AddData(SingleData data);
  void SetData(SingleData data);
  void RemoveData(Key key);

  std::string m_tableName;
  std::map<std::string, std::string> m_defaultValue;
  std::map<std::string, std::string> m_noteValue;
  std::map<std::string, FieldType> m_tableTypes;
  std::map<std::string, std::string> m_tableEnumTypes;
  std::vector<std::string> TableKeys;  // The first is the main key.
  std::vector<std::string> TableIDs;   // In file order.
  std::map<std::string, DataFieldAssetType> m_fieldAssetTypes;

 private:
  std::optional<std::string> IdentifierOf(const SingleData& data) const;

  std::map<std::string, SingleData> records_;
};

}  // namespace fp

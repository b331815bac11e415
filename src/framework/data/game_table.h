// The one form of all game data tables: comma-separated text, two lines of headings, then a line
// for each value of the row enumeration with a cell for each value of the column enumeration.
// There is no quoting. A table loads on first use and stays for the run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/named_enum.h"
#include "framework/core/singleton.h"
#include "framework/core/strings.h"

namespace fp {

// The cells of one table. Whatever is wrong with them is thrown as "<resource>:<line>: <what>".
class GameTableCells {
 public:
  GameTableCells() = default;
  GameTableCells(std::string_view resource, const EnumInfo& rows, const EnumInfo& columns);

  bool IsLoaded() const { return !rows_.empty(); }
  const std::vector<std::string>& Row(int row) const { return rows_.at(row); }
  int Int(int row, int column) const;
  float Float(int row, int column) const;

 private:
  [[noreturn]] void Fail(int row, std::string_view what) const;

  std::string_view resource_;
  std::vector<std::vector<std::string>> rows_;
};

// `Table` supplies the resource as `loadPath`.
template <class Table, NamedEnum Key, NamedEnum Type>
class GameTable : public Singleton<Table> {
 public:
  // A row by its enumeration value or by that value's name. An unknown name throws.
  struct RowKey {
    RowKey(Key key) : index(static_cast<int>(key)) {}
    RowKey(std::string_view name) : RowKey(ParseEnum<Key>(name)) {}
    RowKey(const std::string& name) : RowKey(ParseEnum<Key>(name)) {}
    RowKey(const char* name) : RowKey(ParseEnum<Key>(name)) {}
    int index;
  };

  struct Row {
    const std::string& operator[](Type column) const { return cells->at(static_cast<int>(column)); }
    const std::vector<std::string>* cells;
  };

  void InitDate() {
    if (!dDataObj.IsLoaded()) dDataObj = {Table::loadPath, InfoOf(Key{}), InfoOf(Type{})};
  }

  Row GetContentByKey(RowKey _key) const { return {&dDataObj.Row(_key.index)}; }

  const std::string& GetContentByKeyAndType(RowKey _key, Type _type) const {
    return GetContentByKey(_key)[_type];
  }

  // Empty pieces are kept.
  std::vector<std::string> GetContentArr(RowKey _key, Type _type, char str) const {
    return Split(GetContentByKeyAndType(_key, _type), str);
  }

  int GetInt(RowKey key, Type type) const {
    return dDataObj.Int(key.index, static_cast<int>(type));
  }
  float GetFloat(RowKey key, Type type) const {
    return dDataObj.Float(key.index, static_cast<int>(type));
  }

  // Every row, in order.
  static std::vector<Key> Keys() {
    std::vector<Key> keys;
    for (int row = 0; row < EnumCount<Key>(); ++row) keys.push_back(static_cast<Key>(row));
    return keys;
  }

 protected:
  void Init() override { InitDate(); }

 private:
  GameTableCells dDataObj;
};

}  // namespace fp

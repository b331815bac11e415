/*
 * Converts a DataTable from and to tab-separated text. Analysis hands an empty table to a
 * TableReader, which takes the column keys from the first line and sorts later lines into types,
 * notes, defaults and records. The reader updates its position fields as it goes, so that the one
 * catch in Read can say where a failure arose. Serialize writes the three special lines ahead of
 * the records, because the reader recognises them only until the table has a record.
 */
#include <stdexcept>

#include "engine/system/log.h"
#include "framework/core/strings.h"
#include "framework/data/data_table.h"

namespace fp {
namespace {

constexpr char kTypeLine[] = "type";
constexpr char kNoteLine[] = "note";
constexpr char kDefaultLine[] = "default";
constexpr char kEnumSeparator = '|';
constexpr char kAssetTypeSeparator = '&';

// Tabs between quotation marks do not separate; the marks stay in the cell.
std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells(1);
  // An unclosed mark leaves this true to the end of the line, so the later tabs become part of the
  // cell.
  bool quoted = false;
  for (const char character : line) {
    if (character == '"') quoted = !quoted;
    if (character == '\t' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += character;
    }
  }
  return cells;
}

// Reads a table, keeping track of where it is for the error message.
class TableReader {
 public:
  explicit TableReader(DataTable& table) : table_(table) {}

  void Read(std::string_view text) {
    try {
      // "\r\n" goes first; the other order would turn it into two breaks and put the reported row
      // numbers out.
      const auto lines = Split(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n');
      table_.TableKeys = SplitCells(lines.front());
      std::erase(table_.TableKeys, "");
      for (row_ = 1; row_ < lines.size(); ++row_) {
        if (!lines[row_].empty()) ReadLine(SplitCells(lines[row_]));
      }
    } catch (const std::exception& error) {
      // The key is the column's; the property is the line's first cell.
      const std::string key = column_ < table_.TableKeys.size() ? table_.TableKeys[column_] : "";
      throw std::runtime_error(
          fmt::format("DataTable Analysis Error: Wrong location：{} Row:{} Column：{} key:->{}<- "
                      "PropertyName：->{}<-\n{}",
                      step_, row_, column_, key, line_name_, error.what()));
    }
  }

 private:
  void ReadLine(const std::vector<std::string>& cells) {
    line_name_ = cells.front();
    const bool in_header = table_.TableIDs.empty();
    if (in_header && line_name_ == kNoteLine) {
      table_.m_noteValue = ReadCells("Parsing comments", cells);
    } else if (in_header && line_name_ == kDefaultLine) {
      table_.m_defaultValue = ReadCells("Parsing default values", cells);
    } else if (in_header && line_name_ == kTypeLine) {
      ReadTypes(cells);
    } else {
      table_.AddData({.cells = ReadCells("Parsing the text", cells)});
    }
  }

  // Cells beyond the last key are ignored, while a short line throws with column_ at the first
  // missing cell. Empty cells get no entry, which lets a getter fall back to the column's default.
  std::map<std::string, std::string> ReadCells(std::string_view step,
                                               const std::vector<std::string>& cells) {
    step_ = step;
    std::map<std::string, std::string> by_key;
    for (column_ = 0; column_ < table_.TableKeys.size(); ++column_) {
      if (column_ >= cells.size()) throw std::runtime_error("The line has too few cells");
      if (!cells[column_].empty()) by_key[table_.TableKeys[column_]] = cells[column_];
    }
    // AddData runs after this, so an identifier it rejects is reported under the first column, not
    // one past the end.
    column_ = 0;
    return by_key;
  }

  void ReadTypes(const std::vector<std::string>& cells) {
    step_ = "Resolution type";
    // Starts after the word "type" and, unlike ReadCells, accepts a short line: the remaining
    // columns get no type.
    for (column_ = 1; column_ < std::min(cells.size(), table_.TableKeys.size()); ++column_) {
      if (!cells[column_].empty()) ReadType(table_.TableKeys[column_], cells[column_]);
    }
  }

  // The asset part is cut off first, so "String&Prefab" gives the type String, an empty enum name
  // and the asset type Prefab.
  void ReadType(const std::string& key, const std::string& cell) try {
    const auto asset = Split(cell, kAssetTypeSeparator);
    const auto type = Split(asset[0], kEnumSeparator);
    table_.SetFieldType(key, ParseEnum<FieldType>(type[0]), type.size() > 1 ? type[1] : "");
    if (asset.size() > 1) table_.m_fieldAssetTypes[key] = ParseEnum<DataFieldAssetType>(asset[1]);
  } catch (const std::invalid_argument& error) {
    throw std::runtime_error(
        fmt::format("AnalysisFieldType Exception: {}\n{}", cell, error.what()));
  }

  DataTable& table_;
  std::string_view step_ = "Parsing Key";
  std::string line_name_;
  size_t row_ = 0;  // Both counted from 0.
  size_t column_ = 0;
};

std::map<std::string, std::string> TypeCells(const DataTable& table) {
  std::map<std::string, std::string> cells;
  for (const auto& [key, type] : table.m_tableTypes) cells[key] = EnumName(type);
  for (const auto& [key, name] : table.m_tableEnumTypes) cells[key] += kEnumSeparator + name;
  for (const auto& [key, asset] : table.m_fieldAssetTypes) {
    // A column with an asset type but no field type is written as String, since ReadType needs a
    // type name before the "&": Texture alone becomes "String&Texture".
    cells.try_emplace(key, EnumName(FieldType::String)).first->second +=
        kAssetTypeSeparator + EnumName(asset);
  }
  return cells;
}

}  // namespace

std::shared_ptr<DataTable> DataTable::Analysis(std::string_view stringData) {
  auto table = std::make_shared<DataTable>();
  TableReader(*table).Read(stringData);
  return table;
}

std::string DataTable::Serialize(const DataTable& data) {
  Log::Info("type count {}", data.m_tableTypes.size());
  std::string text = Join(data.TableKeys, "\t") + "\r\n";
  const auto write_line = [&](const std::string& first, std::map<std::string, std::string> cells) {
    text += first;
    // Column 0 comes from first, so the word "note" that ReadCells stored under the main key is
    // not written twice. The map is a copy because [] adds an entry for a column without a value:
    // with the keys id, a and b, a record holding id x and b 5 gives "x\t\t5".
    for (size_t i = 1; i < data.TableKeys.size(); ++i) text += '\t' + cells[data.TableKeys[i]];
    text += "\r\n";
  };
  write_line(kTypeLine, TypeCells(data));
  write_line(kNoteLine, data.m_noteValue);
  write_line(kDefaultLine, data.m_defaultValue);
  // TableIDs must match the records, as the lookup gives null for an unknown identifier and is
  // dereferenced here.
  for (const std::string& id : data.TableIDs) write_line(id, data.GetLineFromKey(id)->cells);
  return text;
}

}  // namespace fp

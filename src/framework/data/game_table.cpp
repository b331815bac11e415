/*
 * Loads a comma-separated table into rows of strings and parses numbers from them on request. The
 * constructor checks the shape once, so later reads can index by enumeration value. Shape errors
 * and invalid numbers go through Fail, which adds the resource and line.
 */
#include "framework/data/game_table.h"

#include <fmt/core.h>

#include <stdexcept>

#include "framework/core/parse_tool.h"
#include "framework/core/resource_manager.h"

namespace fp {
namespace {

constexpr int kHeadingLines = 2;

}  // namespace

GameTableCells::GameTableCells(std::string_view resource, const EnumInfo& rows,
                               const EnumInfo& columns)
    : resource_(resource) {
  const std::string text = ResourceManager::ReadTextFile(resource);
  // These views point into text and must not outlive it; Split copies the cells that are kept.
  const auto lines = SplitViews(text, '\n');
  for (int row = 0; row < rows.Count(); ++row) {
    if (row + kHeadingLines >= std::ssize(lines)) {
      Fail(row, fmt::format("the table ends before its row {}", rows.NameOf(row)));
    }
    std::vector<std::string> cells = Split(lines[row + kHeadingLines], ',');
    if (std::ssize(cells) < columns.Count()) {
      Fail(row, fmt::format("the row {} has no cell for the column {}", rows.NameOf(row),
                            columns.NameOf(std::ssize(cells))));
    }
    // Drops surplus cells, so a stored row has exactly the enumeration's columns.
    cells.resize(columns.Count());
    rows_.push_back(std::move(cells));
  }
}

int GameTableCells::Int(int row, int column) const try {
  return ParseTool::String2Int(Row(row).at(column));
} catch (const std::invalid_argument& error) {
  Fail(row, error.what());
}

float GameTableCells::Float(int row, int column) const try {
  return ParseTool::String2Float(Row(row).at(column));
} catch (const std::invalid_argument& error) {
  Fail(row, error.what());
}

void GameTableCells::Fail(int row, std::string_view what) const {
  throw std::runtime_error(fmt::format("{}:{}: {}", resource_, row + kHeadingLines + 1, what));
}

}  // namespace fp

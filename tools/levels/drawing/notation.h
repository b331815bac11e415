// Reads and writes the text drawings of assets/levels/. docs/levels.md describes the notation.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "levels/drawing/level.h"

namespace fp::levels {

// Its message is one line: "file:line: what is wrong".
class BadDrawing : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws BadDrawing for a level that cannot be read or that breaks a rule of rules.h.
std::vector<Level> ParseLevels(const std::string& text, const std::string& fileName);
// Adds one line of a picture below the board, or says what is wrong with the line.
std::optional<std::string> AppendRow(const std::string& line, Board& board);
std::string Draw(const Level& level);

// Every .txt file of the folder. The levels come sorted by number.
std::vector<Level> LoadLevels(const std::string& folder);
// A file for each chapter.
void SaveLevels(const std::vector<Level>& levels, const std::string& folder);

// Makes the folders on the way. Throws when the file cannot be written.
void WriteFile(const std::string& path, const std::string& text);

}  // namespace fp::levels

/*
 * Turns drawings into levels and back. The parser takes a line that starts with a blank as a row
 * of the board and any other as a setting of the latest level. A level is checked against the
 * rules once it is complete, that is at the next "level" line or at the end of the text. Draw
 * writes the same notation, and loading and saving wrap the two for a folder.
 */
#include "levels/drawing/notation.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "levels/drawing/legend.h"
#include "levels/drawing/rules.h"

namespace fp::levels {
namespace {

// Rows are indented, which tells them from settings.
constexpr std::string_view kIndent = "  ";

// A cell is two characters wide, so the extra blank shifts odd rows by half a cell.
std::string IndentOf(int row) { return std::string(kIndent) + (row % 2 ? " " : ""); }

// A mark belongs either to a cover or to a kind. The blank counts as Cover::None, so "y~" is a
// plain bubble of colour 1 under a cloud, while "r+" matches no cover and finds MoreMoves with
// colour 0. The colour is the place of the sign in `signs`.
std::optional<Piece> ReadPiece(char sign, char mark) {
  const auto* cover = std::ranges::find(kCovers, mark, &CoverEntry::mark);
  const bool isCover = cover != std::end(kCovers);
  for (const KindEntry& entry : kKinds) {
    const size_t colour = entry.signs.find(sign);
    if (colour == std::string_view::npos || entry.mark != (isCover ? ' ' : mark)) continue;
    return Piece{entry.kind, static_cast<int>(colour), isCover ? cover->cover : Cover::None};
  }
  return std::nullopt;
}

class Parser {
 public:
  explicit Parser(std::string fileName) : fileName_(std::move(fileName)) {}

  std::vector<Level> Parse(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      ++line_;
      // For a line of nothing but blanks the search gives npos, and npos + 1 is 0, so the whole
      // line goes. A blank mark lost at the end of a row is put back by AppendRow.
      line.erase(line.find_last_not_of(" \r") + 1);
      if (line.empty()) continue;
      line.starts_with(' ') ? ReadRow(line) : ReadSetting(line);
    }
    // No further "level" line follows the last level to set off its check.
    CheckLevel();
    return std::move(levels_);
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw BadDrawing(fmt::format("{}:{}: {}", fileName_, line_, why));
  }

  Level& Current() {
    if (levels_.empty()) Fail("a drawing starts with \"level\" and its number");
    return levels_.back();
  }

  int ReadNumber(std::istream& words) const {
    int number = 0;
    if (!(words >> number)) Fail("a number is missing");
    return number;
  }

  void ReadSetting(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "level") {
      // This still concerns the previous level, so it must run before levelLine_ and rowLines_ are
      // reset and the new level is added.
      CheckLevel();
      levelLine_ = line_;
      rowLines_.clear();
      levels_.push_back({.number = ReadNumber(words)});
      std::getline(words >> std::ws, Current().title);
    } else if (word == "roll") {
      Current().roll = ReadNumber(words);
    } else if (word == "shots") {
      Current().shots = ReadNumber(words);
    } else if (word == "stars") {
      for (int& score : Current().stars) score = ReadNumber(words);
    } else if (word == "buckets") {
      while (words >> word) {
        const auto* bucket = std::ranges::find(kBuckets, word, &BucketEntry::name);
        if (bucket == std::end(kBuckets)) Fail(fmt::format("unknown bucket \"{}\"", word));
        Current().buckets[bucket - kBuckets] = true;
      }
    } else {
      Fail(fmt::format("unknown setting \"{}\"", word));
    }
    // A title or a list of buckets has used up the line by now, so this catches extra words after
    // numbers.
    if (words >> word) Fail(fmt::format("\"{}\" is one word too many", word));
  }

  void ReadRow(const std::string& line) {
    rowLines_.push_back(line_);
    if (const auto why = AppendRow(line, Current().board)) Fail(*why);
  }

  void CheckLevel() {
    if (levels_.empty()) return;
    if (const std::optional<Fault> fault = FindFault(Current())) {
      // Moves the reported line back to where the fault is: the row's own line, or the "level"
      // line when the fault has no cell. Rows need their own list because blank lines may stand
      // between them.
      line_ = fault->cell ? rowLines_[fault->cell->row] : levelLine_;
      Fail(fault->why);
    }
  }

  std::string fileName_;
  std::vector<Level> levels_;
  int line_ = 0, levelLine_ = 0;
  std::vector<int> rowLines_;
};

std::string DrawRow(const Board& board, int row) {
  std::string line = IndentOf(row);
  for (int col = 0; col < RowWidth(row); ++col) {
    const Piece piece = board[{row, col}];
    const KindEntry& entry = EntryOf(piece.kind);
    line += entry.signs[piece.HasColour() ? piece.colour : 0];
    // The cover's mark takes the place of the kind's. Nothing is lost for a level that passes the
    // rules, as the two kinds that may be covered, Plain and Elf, have a blank mark.
    line += piece.cover == Cover::None ? entry.mark : EntryOf(piece.cover).mark;
  }
  if (line.back() == ' ') line.pop_back();
  return line + '\n';
}

}  // namespace

std::vector<Level> ParseLevels(const std::string& text, const std::string& fileName) {
  return Parser(fileName).Parse(text);
}

std::optional<std::string> AppendRow(const std::string& line, Board& board) {
  const int row = board.Rows();
  const size_t indent = IndentOf(row).size();
  // Stands in for a blank mark trimmed from the last cell. The 11 cells of an even row take 21 or
  // 22 characters, with this blank 22 or 23, and both halve to 11.
  const std::string padded = line + ' ';
  if (line.find_first_not_of(' ') != indent ||
      static_cast<int>(padded.size() - indent) / 2 != RowWidth(row)) {
    return fmt::format("row {} takes {} blanks and then {} cells", row, indent, RowWidth(row));
  }
  // A line of the wrong length leaves the board as it was. An unknown piece is found after the row
  // has been added.
  board.Resize(row + 1);
  for (int col = 0; col < RowWidth(row); ++col) {
    const std::string cell = padded.substr(indent + 2 * col, 2);
    const std::optional<Piece> piece = ReadPiece(cell[0], cell[1]);
    if (!piece) return fmt::format("unknown piece \"{}\"", cell);
    board.Set({row, col}, *piece);
  }
  return std::nullopt;
}

std::string Draw(const Level& level) {
  std::string text = fmt::format("level {} {}\n", level.number, level.title);
  if (level.roll > 0) text += fmt::format("roll {}\n", level.roll);
  text += fmt::format("shots {}\nstars {}\n", level.shots, fmt::join(level.stars, " "));
  std::string buckets;
  for (size_t i = 0; i < level.buckets.size(); ++i) {
    // The order of kBuckets must match that of Level::buckets, here and in the parser.
    if (level.buckets[i]) buckets += fmt::format(" {}", kBuckets[i].name);
  }
  if (!buckets.empty()) text += fmt::format("buckets{}\n", buckets);
  for (int row = 0; row < level.board.Rows(); ++row) text += DrawRow(level.board, row);
  return text;
}

std::vector<Level> LoadLevels(const std::string& folder) {
  std::vector<Level> levels;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".txt") continue;
    std::ostringstream text;
    text << std::ifstream(file.path()).rdbuf();
    std::ranges::move(ParseLevels(text.str(), file.path()), std::back_inserter(levels));
  }
  // A folder is listed in no particular order. Sorting also puts levels with the same number side
  // by side, where adjacent_find sees them.
  std::ranges::sort(levels, {}, &Level::number);
  if (auto twin = std::ranges::adjacent_find(levels, {}, &Level::number); twin != levels.end()) {
    throw BadDrawing(fmt::format("{}: level {} is drawn twice", folder, twin->number));
  }
  return levels;
}

// A chapter's file is replaced as a whole, so pass all the levels of a chapter together. Level 6,
// for example, goes to chapter_02.txt.
void SaveLevels(const std::vector<Level>& levels, const std::string& folder) {
  std::map<int, std::string> chapters;
  for (const Level& level : levels) {
    std::string& text = chapters[ChapterOf(level.number)];
    text += (text.empty() ? "" : "\n") + Draw(level);
  }
  for (const auto& [chapter, text] : chapters) {
    WriteFile(fmt::format("{}/chapter_{:02}.txt", folder, chapter), text);
  }
}

void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The flush brings out errors of buffered writing while the stream can still be tested.
  if (!(std::ofstream(path) << text << std::flush)) {
    throw std::runtime_error(fmt::format("{}: cannot be written", path));
  }
}

}  // namespace fp::levels

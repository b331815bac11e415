/*
 * Keeps the bot's wins in a text file, one line for each level, such as "12 0a1b2c3d 7/4300
 * 5/3900". LoadBotWins and SaveBotWins must agree on that layout, and Fingerprint ties a line to
 * the drawing that was played.
 */
#include "levels/tool/bot_wins.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "levels/drawing/notation.h"

namespace fp::levels {
namespace {

constexpr char kFileName[] = "bot_wins";
constexpr char kHeading[] =
    "# The bot's wins that the stars were set from: a line for each level, with the level, the\n"
    "# fingerprint of its drawing without the stars, and each win's moves left/score before the\n"
    "# bonus. Written by flinderpop-levels stars.\n";

std::string PathIn(const std::string& folder) { return folder + "/" + kFileName; }

}  // namespace

uint32_t Fingerprint(const Level& level) {
  Level starless = level;
  // Setting new stars therefore leaves the fingerprint alone, while any other change to the
  // drawing's text alters it.
  starless.stars = {};
  uint32_t hash = 2166136261u;  // FNV-1a, which stays the same from one build to the next
  // The bytes are unsigned because a negative char would be sign-extended and disturb the upper
  // bits of the hash.
  for (const unsigned char c : Draw(starless)) hash = (hash ^ c) * 16777619u;
  return hash;
}

BotWinsByLevel LoadBotWins(const std::string& folder) {
  BotWinsByLevel record;
  std::ifstream file(PathIn(folder));
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    int level = 0;
    BotWins entry;
    // Only the fingerprint is hexadecimal; std::dec puts the stream back. Level numbers start at
    // 1.
    bool isRead = words >> level >> std::hex >> entry.fingerprint >> std::dec && level > 0;
    // A level without wins has no further words and is still valid. The first bad word ends the
    // loop with `isRead` false.
    for (std::string word; isRead && words >> word;) {
      Win& win = entry.wins.emplace_back();
      char slash = 0;
      isRead = std::istringstream(word) >> win.movesLeft >> slash >> win.score && slash == '/';
    }
    if (!isRead) {
      throw std::runtime_error(fmt::format("{}:{}: cannot be read", PathIn(folder), number));
    }
    record[level] = std::move(entry);
  }
  return record;
}

void SaveBotWins(const BotWinsByLevel& record, const std::string& folder) {
  std::string text = kHeading;
  // The map is ordered, so the lines come out by level number.
  for (const auto& [level, entry] : record) {
    text += fmt::format("{} {:08x}", level, entry.fingerprint);
    for (const Win& win : entry.wins) text += fmt::format(" {}/{}", win.movesLeft, win.score);
    text += "\n";
  }
  WriteFile(PathIn(folder), text);
}

}  // namespace fp::levels

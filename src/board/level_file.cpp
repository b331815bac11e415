/*
 * Turns the JSON text of a level into a LevelFile, or throws at the first thing that rules it out.
 * Parse pulls out each member through small readers that name the offending member in their error,
 * and then Check tests what the readers cannot know: whether keys exist and bubbles lie on the
 * grid. The level is built in a local variable, so a caller never receives one that is half read.
 */
#include "board/level_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "board/game_manager.h"
#include "framework/data/bubble_table.h"

namespace fp {
namespace {

using nlohmann::json;

constexpr int kFirstSuffixedLevel = 101;

// A value that is not an object contains nothing, so a number where an object belongs is reported
// as a missing member. The test has to come first, because reading an absent key of a const json
// is undefined. The reference points into the parsed document and lives no longer than that.
const json& Member(const json& object, const char* name) {
  if (!object.contains(name)) throw InvalidLevel(fmt::format("\"{}\" is missing", name));
  return object[name];
}

const json& Array(const json& object, const char* name) {
  const json& value = Member(object, name);
  if (!value.is_array()) throw InvalidLevel(fmt::format("\"{}\" is not an array", name));
  return value;
}

// A number is written back as text, so 7 and "7" both give 7 here.
std::string TextOf(const json& object, const char* name) {
  const json& value = Member(object, name);
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// A number, or a string that holds one.
int LenientInteger(const json& object, const char* name) {
  // The whole text must be used up: "12a", "3.0", " 7" and an empty string are refused, and so is
  // a number too large for an int.
  const std::string text = TextOf(object, name);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw InvalidLevel(fmt::format("\"{}\" is not an integer: {}", name, text));
  }
  return number;
}

// Only the quoted form is refused here; 1.5, true and null fail in LenientInteger, since their
// text is no integer.
int Integer(const json& object, const char* name) {
  if (Member(object, name).is_string()) {
    throw InvalidLevel(fmt::format("\"{}\" is not an integer", name));
  }
  return LenientInteger(object, name);
}

// Reads `prefix`1, `prefix`2 and so on, up to the first that is not there as an integer.
void ReadOptionalRun(const json& level, const char* name, std::string_view prefix,
                     std::initializer_list<int*> values) {
  if (!level.contains(name)) return;
  const json& object = level[name];
  int number = 0;
  for (int* value : values) {
    const std::string member = fmt::format("{}{}", prefix, ++number);
    // A gap ends the run: with R1, R2 and R4 in the file, R4 is not read and keeps its default. A
    // member of the wrong type ends it too, without an error.
    if (!object.contains(member) || !object[member].is_number_integer()) return;
    *value = object[member].get<int>();
  }
}

std::vector<BubbleData> ReadEntries(const json& level, const char* name, bool isTopData) {
  std::vector<BubbleData> entries;
  for (const json& entry : Array(level, name)) {
    // In the file "x" is the row and "y" the column, as in Point.
    entries.push_back({.key = TextOf(entry, "key"),
                       .row = LenientInteger(entry, "x"),
                       .col = LenientInteger(entry, "y"),
                       .s = LenientInteger(entry, "s"),
                       .i = LenientInteger(entry, "i"),
                       .isTopData = isTopData});
  }
  return entries;
}

void CheckKey(const std::string& key) {
  if (!InfoOf(BubbleKey{}).TryParse(key)) {
    throw InvalidLevel(fmt::format("unknown bubble key \"{}\"", key));
  }
}

void Check(const LevelFile& level) {
  if (level.gemSpawnChance.empty()) throw InvalidLevel("\"ObjChance\" names no colour");
  for (const LevelFile::LevelObject& colour : level.gemSpawnChance) {
    if (!PlainColourOf(colour.key)) {
      throw InvalidLevel(fmt::format("\"{}\" in \"ObjChance\" is no plain colour", colour.key));
    }
  }
  for (const BubbleData& bubble : level.LTbubble) {
    if (bubble.key != kRandomKey) CheckKey(bubble.key);
    // The width depends on the row: column 10 is valid in row 0 but not in row 1, which ends at
    // column 9.
    if (!GameManager::IsValidPos(bubble.row, bubble.col)) {
      throw InvalidLevel(fmt::format("cell ({}, {}) is off the grid", bubble.row, bubble.col));
    }
  }
  for (const BubbleData& top : level.LTBubbleTop) {
    if (!std::ranges::count(cover::kAll, top.key)) {
      throw InvalidLevel(fmt::format("unknown cover key \"{}\"", top.key));
    }
  }
}

}  // namespace

// Level 100 gives Data/level/Level_100, and level 101 gives Data/level/Level_101_1.
std::string LevelFile::ResourcePath(int level) {
  return fmt::format("Data/level/Level_{}{}", level, level >= kFirstSuffixedLevel ? "_1" : "");
}

LevelFile LevelFile::Parse(const std::string& text) {
  std::string oneLine = text;
  // JSON allows no raw line break inside a string, so a text that is wrapped in the middle of one
  // parses only once the breaks are gone.
  std::erase_if(oneLine, [](char c) { return c == '\n' || c == '\r'; });
  // Without exceptions a syntax error yields a discarded value, which is no object, so the next
  // line catches both bad syntax and a wrong outermost type.
  const json dJsonData = json::parse(oneLine, nullptr, /*allow_exceptions=*/false);
  if (!dJsonData.is_object()) throw InvalidLevel("not a JSON object");

  LevelFile level;
  level.InitBubbleCount = Integer(dJsonData, "BallNumber");
  const json& stars = Member(dJsonData, "Star");
  level.star1 = Integer(stars, "star1");
  level.star2 = Integer(stars, "star2");
  level.star3 = Integer(stars, "star3");
  ReadOptionalRun(dJsonData, "ReadyBubble", "R", {&level.R1, &level.R2, &level.R3, &level.R4});
  ReadOptionalRun(dJsonData, "Gang", "Gang",
                  {&level.G1, &level.G2, &level.G3, &level.G4, &level.G5});
  const json& goal = Member(dJsonData, "LevelType");
  level.iLevelType = Integer(goal, "Type");
  level.iLevelCount = Integer(goal, "Number");
  for (const json& colour : Array(dJsonData, "ObjChance")) {
    level.gemSpawnChance.push_back({TextOf(colour, "Key"), LenientInteger(colour, "P")});
  }
  level.LTbubble = ReadEntries(dJsonData, "bubble", /*isTopData=*/false);
  level.LTBubbleTop = ReadEntries(dJsonData, "sub", /*isTopData=*/true);
  Check(level);
  return level;
}

}  // namespace fp

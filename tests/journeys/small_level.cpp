/*
 * Turns rows of words into a level file, has the game play it, and reads the board back in the
 * same notation, so that a test can draw a position, shoot and compare. The file must be written
 * before the game is told to open that level, and a shot makes sense only once the level takes
 * one. Shots go either through the driver's own command or through a tap along an aim that was
 * searched for.
 */
#include "journeys/small_level.h"

#include <fmt/core.h>

#include <sstream>

#include "board/camera_move.h"
#include "board/level_file.h"
#include "drive/reach.h"
#include "framework/startup/game_entry.h"

namespace fp {

void SmallLevel::WriteLevel(const Setup& setup) {
  Json level{{"BallNumber", setup.moves},
             {"Star", {{"star1", 1000}, {"star2", 2000}, {"star3", 4000}}},
             {"Gang", {{"Gang1", 1}, {"Gang2", 1}, {"Gang3", 0}, {"Gang4", 1}, {"Gang5", 1}}},
             {"LevelType", {{"Type", 1}, {"Number", setup.target}}},
             {"bubble", Json::array()},
             {"sub", Json::array()}};
  for (const char* key : {"A", "B", "C"}) level["ObjChance"].push_back({{"Key", key}, {"P", 10}});
  for (int row = 0; row < std::ssize(setup.rows); ++row) {
    std::istringstream words(setup.rows[row]);
    int col = 0;
    for (std::string word; words >> word; ++col) {
      const auto entry = [&](const std::string& key, int i) {
        return Json{{"key", key}, {"x", row}, {"y", col}, {"s", 0}, {"i", i}};
      };
      // The key ends at the first mark: "A:Men" puts A in the bubbles and Men in the sub layer,
      // "P+" gives P with i set to 1, and a plain "A" has no mark, so the whole word is taken.
      const size_t end = word.find_first_of(":+");
      if (word != ".") level["bubble"].push_back(entry(word.substr(0, end), word.ends_with('+')));
      if (word.find(':') != word.npos) level["sub"].push_back(entry(word.substr(end + 1), 0));
    }
  }
  WriteResource(LevelFile::ResourcePath(setup.number) + ".json", level.dump());
}

void SmallLevel::Play(const Setup& setup) {
  WriteLevel(setup);
  // A game that already runs is kept, so a test may play several levels in turn.
  if (!GameEntry::Instance) Start({"--fake"});
  Do(fmt::format("level {}", setup.number));
  WaitUntilReady();
}

void SmallLevel::WaitUntilReady() {
  if (!RunUntil(drive::IsReadyToShoot)) throw std::runtime_error("the level takes no shot");
}

void SmallLevel::Fire(const std::string& key, Point cell) {
  if (!key.empty()) Queue().ReadyBubble1->Become(key);
  Do(fmt::format("shoot {} {}", cell.X, cell.Y));
}

void SmallLevel::Launch(const std::string& key, Point cell) {
  if (!key.empty()) Queue().ReadyBubble1->Become(key);
  const auto landings = drive::FindLandings(0.2f);
  const auto landing = std::ranges::find(landings, cell, &drive::Landing::cell);
  if (landing == landings.end()) throw std::runtime_error("no aim lands there");
  TapAt(drive::ScreenPointAlong(landing->degrees));
}

void SmallLevel::FillAndUse(int bucket) {
  // Buckets count from 1 here and from 0 in the list.
  FZDownBorder& pot = Level().Buckets()[bucket - 1];
  pot.FullFZ();
  Tap(pot.skill);
}

Strings SmallLevel::Rows() {
  Strings rows;
  for (int row = 0; row <= CameraMove::Instance().GetMaxRow(); ++row) {
    std::string text;
    for (int col = 0; col < GameManager::cols; ++col) {
      const Ref<BubbleObj> bubble = Board().BubbleAt({row, col});
      text += bubble ? bubble->key : ".";
      if (bubble && bubble->mBubbleData.i != 0) text += "+";
      if (bubble && bubble->IsCovered()) text += ":" + bubble->mBubbleTopData.key;
      text += " ";
    }
    // Cuts the empty cells at the end, so ". A . . " becomes ". A". In a row without bubbles
    // nothing is found, and npos + 1 wraps to 0, which leaves an empty text.
    rows.push_back(text.substr(0, text.find_last_not_of(". ") + 1));
  }
  return rows;
}

Strings SmallLevel::QueueKeys() {
  Strings keys;
  for (const BubbleObj& bubble : Queue().Bubbles()) keys.push_back(bubble.key);
  return keys;
}

int SmallLevel::TimesPlayed(const std::string& sound) {
  return std::ranges::count(Do("calls")["sounds"].get<Strings>(), sound);
}

}  // namespace fp

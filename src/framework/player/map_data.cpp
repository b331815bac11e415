/*
 * Splits levels 1 to 1100 into 34 chapters, and looks up stars and the player's current chapter.
 * InitMapData builds the sizes, then the start offsets, then the level-to-chapter table, each from
 * the one before, and last reads back the chapter record that the steps in between may have
 * rewritten. Passed levels come from UserData and stars from the LevelData records.
 */
#include "framework/player/map_data.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string_view>

#include "engine/system/log.h"
#include "framework/core/record_manager.h"
#include "framework/player/level_progress.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"

namespace fp {
namespace {

// These hold 50 levels, and the other 30 chapters of 35 hold 1050: together exactly iMaxLevelID. A
// change to one number must keep that sum.
constexpr std::array kOpeningChapterSizes = {5, 10, 15, 20};
constexpr int kChapterSize = 35;

void SaveChapter(int chapter) {
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::iNowMapID, chapter);
}

}  // namespace

void MapData::InitMapData() {
  InitLMapBtnCount();
  InitLMapStarBtnID();
  InitLMapEndBtnID();
  InitLevel_Map();
  SetLevelMap();
  iNowMapID = RecordManager::GetIntRecord(LevelDataKey::Group, LevelDataKey::iNowMapID, 0);
}

void MapData::InitLMapBtnCount() {
  LMapBtnCount.fill(kChapterSize);
  std::ranges::copy(kOpeningChapterSizes, LMapBtnCount.begin());
}

void MapData::InitLMapStarBtnID() {
  // Adds up the chapters before each one: 0, 5, 15, 30, 50, 85 and so on. A chapter's first level
  // is its entry plus 1.
  std::exclusive_scan(LMapBtnCount.begin(), LMapBtnCount.end(), LMapStarBtnID.begin(), 0);
}

void MapData::InitLMapEndBtnID() { LMapEndBtnID = LMapStarBtnID; }

void MapData::InitLevel_Map() {
  for (int chapter = 0; chapter < iMapCount; ++chapter) {
    for (int i = 1; i <= LMapBtnCount[chapter]; ++i) {
      dDataLevel_Map[LMapStarBtnID[chapter] + i] = chapter + 1;
    }
  }
  try {
    const int passed = UserData::Instance().GetPassLevel();
    // With 5 levels passed, the next is level 6 in chapter 2, so 1 is stored, as the record counts
    // from 0.
    if (passed != 0 && passed < iMaxLevelID - 1) SaveChapter(GetMapForLevelID(passed + 1) - 1);
  } catch (const std::exception& error) {
    Log::Error("InitLevel_Map error = {}", error.what());
  }
}

void MapData::SetLevelMap() {
  if (UserData::Instance().GetPassLevel() >= iMaxLevelID) SaveChapter(iMapCount - 1);
}

int MapData::GetMapForLevelID(int indexLevel) const {
  const auto found = dDataLevel_Map.find(std::min(indexLevel, iMaxLevelID));
  if (found == dDataLevel_Map.end()) {
    throw std::out_of_range("No chapter holds level " + std::to_string(indexLevel));
  }
  return found->second;
}

int MapData::GetLevelStar(int iNumber) const {
  if (iNumber > UserData::Instance().GetPassLevel()) return 0;
  return StoredStars(iNumber);
}

int MapData::StoredStars(int level) {
  return RecordManager::GetIntRecord(LevelDataKey::Group, LevelDataKey::LevelStar(level), 0, 0,
                                     kMostStars);
}

int MapData::HighestLevelWithStars() {
  constexpr std::string_view kPrefix = "LevelStar_";
  int highest = 0;
  for (const std::string& key : RecordManager::GetData(LevelDataKey::Group).Keys()) {
    if (!key.starts_with(kPrefix)) continue;
    int level = 0;
    const char* digits = key.data() + kPrefix.size();
    const auto [end, error] = std::from_chars(digits, key.data() + key.size(), level);
    // The rest of the key must be a number to its very end: "LevelStar_12" counts, "LevelStar_12x"
    // does not.
    if (error == std::errc() && end == key.data() + key.size() && level <= iMaxLevelID) {
      highest = std::max(highest, level);
    }
  }
  return highest;
}

void MapData::SetNowMapID(int iNowMapid) {
  if (iNowMapid >= iMapCount) return;
  iNowMapID = iNowMapid;
  SaveChapter(iNowMapID);
}

void MapData::GoNextMap() {
  const int chapter = GetMapForLevelID(LevelProgress::hook->SelectedLevel()) - 1;
  if (iNowMapID < chapter) SetNowMapID(chapter);
}

}  // namespace fp

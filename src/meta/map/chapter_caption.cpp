/*
 * Builds a chapter's name and level range from localized strings and the map's tables.
 */
#include "meta/map/chapter_caption.h"

#include <fmt/core.h>

#include "framework/core/strings.h"
#include "framework/core/util.h"
#include "framework/player/map_data.h"
#include "framework/startup/game_entry.h"

namespace fp {

std::string ChapterName(int index) {
  // The string keys count from 1, so chapter 0 reads "MapNameRemark1".
  return Util::ReplaceText(GameEntry::GetString(fmt::format("MapNameRemark{}", index + 1)));
}

std::string ChapterLevels(int index) {
  const MapData& chapters = MapData::Instance();
  // The levels that lie before this chapter: with 5 before it and 10 of its own, the range is
  // "6-15".
  const int before = chapters.LMapEndBtnID.at(index);
  const std::string range = fmt::format("{}-{}", before + 1, before + chapters.LMapBtnCount[index]);
  return ReplaceAll(Util::ReplaceText(GameEntry::GetString("CurrerLevel")), "*", range);
}

}  // namespace fp

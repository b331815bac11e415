// The 34 chapters of the level map: which levels each holds, their stars, and the current chapter.
#pragma once

#include <array>
#include <map>

#include "framework/core/singleton.h"

namespace fp {

class MapData : public Singleton<MapData> {
 public:
  static constexpr int iMapCount = 34;
  static constexpr int iMaxLevelID = 1100;
  static constexpr int kMostStars = 3;

  // Builds the tables and makes the chapter of the next level to play the current one.
  void InitMapData();
  void InitLMapBtnCount();
  void InitLMapStarBtnID();
  void InitLMapEndBtnID();
  void InitLevel_Map();
  void SetLevelMap();

  // The level's chapter, counted from 1. Throws for a level below 1.
  int GetMapForLevelID(int indexLevel) const;
  int GetLevelStar(int iNumber) const;
  // The stars stored for the level, whether or not it counts as passed.
  static int StoredStars(int level);
  // The highest level that has stars stored, 0 when none has.
  static int HighestLevelWithStars();
  void SetNowMapID(int iNowMapid);
  // After a win: moves on to the selected level's chapter, never back.
  void GoNextMap();

  // By chapter, counted from 0.
  std::array<int, iMapCount> LMapStarBtnID{};  // Levels before the chapter.
  std::array<int, iMapCount> LMapBtnCount{};   // Levels in it.
  std::array<int, iMapCount> LMapEndBtnID{};   // The last level of the chapter before it.
  int iNowMapID = 0;                           // Counted from 0.
  bool bFirstInMap = true;                     // The map has not been entered in this run.
  std::map<int, int> dDataLevel_Map;           // Level to chapter, both counted from 1.
};

}  // namespace fp

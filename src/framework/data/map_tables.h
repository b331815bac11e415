// Tables with a row for each level or each button of the map.
#pragma once

#include "framework/data/game_table.h"

namespace fp {

// What a level is like.
FP_NUMBERED_ENUM(levelTypeAndRemarkKey, a, 1100);
FP_NAMED_ENUM(levelTypeAndRemarkType, id, sRemark);
class DatalevelTypeAndRemark
    : public GameTable<DatalevelTypeAndRemark, levelTypeAndRemarkKey, levelTypeAndRemarkType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/levelTypeAndRemark";
};

// Button places by chapter, and by level. The map lays out its own buttons and reads neither.
FP_NAMED_ENUM(MapBtnConfigKey, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13, A14, A15,
              A16, A17, A18, A19, A20, A21, A22, A23, A24, A25);
FP_NAMED_ENUM(MapBtnConfigType, key, map1, map2, map3, map4, map5, map6, map7, map8, map9, map10,
              map11, map12, map13, map14, map15, map16, map17, map18, map19, map20, map21, map22,
              map23, map24, map25, map26, map27, map28, map29, map30, map31, map32, map33, map34,
              map35, map36, map37, map38, map39, map40, map41, map42, map43, map44, map45, map46);
class DataMapBtnConfig : public GameTable<DataMapBtnConfig, MapBtnConfigKey, MapBtnConfigType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/MapBtnConfig";
};

FP_NUMBERED_ENUM(MapBtnConfig_minKey, A, 1100);
FP_NAMED_ENUM(MapBtnConfig_minType, key, Pos1, Pos2, Pos3, Pos4);
class DataMapBtnConfig_min
    : public GameTable<DataMapBtnConfig_min, MapBtnConfig_minKey, MapBtnConfig_minType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/MapBtnConfig_min";
};

}  // namespace fp

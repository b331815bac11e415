// What the chests, the sign-in, the wheel and the withdraw activity give.
#pragma once

#include "framework/data/game_table.h"

namespace fp {

// The chests of the map.
FP_NAMED_ENUM(ChestBoxKey, A1, A2, A3, A4, A5, A6, A7, A8, A9);
// The order must be that of the file's cells, as the value serves as the cell index. reward is 2
// here but 1 in Signmap7Type, which has no Pos.
FP_NAMED_ENUM(ChestBoxType, key, Pos, reward, rewardnum);
class DataChestBox : public GameTable<DataChestBox, ChestBoxKey, ChestBoxType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/ChestBox";
};

// The chests after a win.
FP_NAMED_ENUM(WinVideoChestKey, A1, A2, A3, A4, A5, A6, A7, A8, A9);
FP_NAMED_ENUM(WinVideoChestType, key, Pos, reward, rewardnum);
class DataWinVideoChest : public GameTable<DataWinVideoChest, WinVideoChestKey, WinVideoChestType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/WinVideoChest";
};

// The seven-day sign-in.
FP_NAMED_ENUM(Signmap7Key, A1, A2, A3, A4, A5, A6, A7);
FP_NAMED_ENUM(Signmap7Type, key, reward, rewardnum);
class DataSignmap7 : public GameTable<DataSignmap7, Signmap7Key, Signmap7Type> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/Signmap7";
};

// The prize wheel.
FP_NAMED_ENUM(zhuanpanKey, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10);
FP_NAMED_ENUM(zhuanpanType, Key, icon, inumber, name, imax0, imax1, imax2, imax3, imax4);
class Datazhuanpan : public GameTable<Datazhuanpan, zhuanpanKey, zhuanpanType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/zhuanpan";
};

using zhuanpaniosKey = zhuanpanKey;
using zhuanpaniosType = zhuanpanType;
// Shares the enumerations of Datazhuanpan, so its file needs the same ten rows and nine columns in
// the same order. It is a separate singleton with its own cells.
class Datazhuanpanios : public GameTable<Datazhuanpanios, zhuanpaniosKey, zhuanpaniosType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/zhuanpanios";
};

// The seven days of the newcomer withdraw activity.
namespace TAMBREL {
FP_NAMED_ENUM(WithDrawKey, ONE, TWO, THREE, FOUR, FIVE, SIX, SEVEN);
// Reward1 to Reward4 stand four cells after Task1 to Task4: Task1 is 3 and Reward1 is 7. A column
// added here shifts the indexes after it and must go into both the CN and the EN file.
FP_NAMED_ENUM(WithDrawType, KEY, Day, TaskCount, Task1, Task2, Task3, Task4, Reward1, Reward2,
              Reward3, Reward4, Progress, Miaoshu);
}  // namespace TAMBREL

class DataWithDrawCN
    : public GameTable<DataWithDrawCN, TAMBREL::WithDrawKey, TAMBREL::WithDrawType> {
 public:
  static constexpr std::string_view loadPath = "Data/WithDrawCN";
};

// Has the layout of DataWithDrawCN, so a key and column pick the same place in both, but it loads
// separately.
class DataWithDrawEN
    : public GameTable<DataWithDrawEN, TAMBREL::WithDrawKey, TAMBREL::WithDrawType> {
 public:
  static constexpr std::string_view loadPath = "Data/WithDrawEN";
};

}  // namespace fp

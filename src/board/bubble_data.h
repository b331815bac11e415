// What a bubble or a cover is made from, and the words and numbers that tell their kinds apart.
#pragma once

#include <string>
#include <string_view>

#include "board/point.h"

namespace fp {

struct BubbleData {
  Point Cell() const { return {row, col}; }

  std::string key;  // of the bubble table, kRandomKey, or a cover
  int row = 0, col = 0;
  int s = 0;  // carried over from the level file, and never read
  int i = 0;  // not 0 for the six cells around the main cell of a big elf
  bool isReadyBubble = false;
  bool isTopData = false;
};

// Stands for a colour that is drawn when the board is built.
inline constexpr std::string_view kRandomKey = "@";

namespace cover {

inline constexpr std::string_view kCloud = "S", kChain = "L", kLock = "Suo", kWeb = "Wang",
                                  kWisp = "YunDian", kShutDoor = "Men", kOpenDoor = "Men1";
inline constexpr std::string_view kAll[] = {kCloud, kChain,    kLock,    kWeb,
                                            kWisp,  kShutDoor, kOpenDoor};

}  // namespace cover

// The bubble table's column `type`: what a bubble looks like and what it matches.
namespace bubble_type {

inline constexpr int kColours = 5;  // 1 to 5 are the plain colours
inline constexpr int kAir = 7, kSpikey = 9, kAnchor = 10, kGlass = 11, kFire = 12, kLightning = 13,
                     kIce = 14, kWood = 15, kBigElf = 16, kBomb = 17, kArrow = 18, kColourBall = 19,
                     kDye = 20, kSpider = 21, kLaser = 23;

}  // namespace bubble_type

// The bubble table's column `attributes`: what a bubble does.
namespace attribute {

inline constexpr int kChanger = 1, kMirror = 2, kAir = 3, kSpikey = 4, kAnchor = 5, kGlass = 6,
                     kMoreMoves = 7, kFewerMoves = 8, kDye = 9, kFire = 10, kLightning = 11,
                     kIce = 12, kWood = 13, kLaser = 32, kElf = 100, kBigElf = 101;

}  // namespace attribute

// What a shot can carry. Bucket n charges skill n.
namespace skill {

inline constexpr int kLightning = 1, kFire = 2, kWood = 3, kIce = 4, kCount = 4;

}  // namespace skill

namespace prop {

inline constexpr int kBomb = 1, kArrow = 2, kColourBall = 3, kCount = 3;

}  // namespace prop

// "A" to "E" for the types 1 to 5.
inline std::string ColourKey(int type) { return std::string(1, static_cast<char>('A' + type - 1)); }
// The reverse; 0 for any other key.
inline int PlainColourOf(std::string_view key) {
  const int type = key.size() == 1 ? key[0] - 'A' + 1 : 0;
  return type >= 1 && type <= bubble_type::kColours ? type : 0;
}

}  // namespace fp

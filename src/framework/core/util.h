// The clock as numbers and texts, and other small helpers that many windows share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace fp {

class Util {
 public:
  // Unix time, to the nearest second. In 64 bits, so that it outlasts 2038.
  static int64_t GetNowTime();
  // How far from 1970, either way, a stored time may lie: to the end of the year 9999. One beyond
  // that can only be damage, and the differences of two within it never overflow.
  static constexpr int64_t kFarthestTime = 253'402'300'799;
  static std::string GetTimeStamp();

  // Local time.
  static std::string GetNowTime_Day();    // yyyyMMdd
  static std::string GetNowTime_Hours();  // HH_mm_ss
  static std::string GetNowTime2();       // yyyyMMddHHmm
  static int GetNowTime_FF();             // mmssfff

  // "06:40", or "00:06:40" with hours, which a wait of more than an hour always shows. The first
  // field has no upper limit; below 0 shows as 0.
  enum class Countdown { Minutes, Hours };
  static std::string CountdownText(int64_t seconds, Countdown largest = Countdown::Minutes);

  // Every "_" becomes a blank.
  static std::string ReplaceText(std::string_view str);
  // Every backslash followed by "n" becomes a line break.
  static std::string ReplaceTextLine(std::string_view str);

  // With its pivot at the centre. A missing one is reported and comes back empty.
  static Sprite GetResourcesSprite(std::string_view srcPath);
  // A piece of that size from its bottom left.
  static Sprite GetResourcesSprite(std::string_view srcPath, int iSize1, int iSize2);
};

}  // namespace fp

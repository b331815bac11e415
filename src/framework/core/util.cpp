/*
 * Turns the clock into numbers and texts, formats countdowns and prepares sprites. The functions
 * keep no state; texts of the current time come from Clock in local time, and text replacement is
 * left to ReplaceAll.
 */
#include "framework/core/util.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/system/time.h"
#include "framework/core/strings.h"

namespace fp {
namespace {

constexpr int64_t kSecondsAnHour = 3600;

}  // namespace

int64_t Util::GetNowTime() { return std::llrint(Clock::Now()); }

std::string Util::GetTimeStamp() { return std::to_string(GetNowTime()); }

std::string Util::GetNowTime_Day() { return Clock::FormatLocal("%Y%m%d"); }

std::string Util::GetNowTime_Hours() { return Clock::FormatLocal("%H_%M_%S"); }

std::string Util::GetNowTime2() { return Clock::FormatLocal("%Y%m%d%H%M"); }

int Util::GetNowTime_FF() {
  // Read once, so that the seconds and the milliseconds belong to the same moment.
  const double now = Clock::Now();
  const int milliseconds = static_cast<int>((now - std::floor(now)) * 1000);
  // At 07 minutes, 5.25 seconds this is 705 * 1000 + 250 = 705250; leading zeros are lost.
  return std::stoi(Clock::FormatLocal("%M%S", now)) * 1000 + milliseconds;
}

std::string Util::CountdownText(int64_t seconds, Countdown largest) {
  seconds = std::max<int64_t>(seconds, 0);
  const int64_t minutes = seconds / 60;
  // Exactly an hour still shows as "60:00"; 3601 seconds show as "01:00:01".
  if (largest == Countdown::Minutes && seconds <= kSecondsAnHour) {
    return fmt::format("{:02}:{:02}", minutes, seconds % 60);
  }
  return fmt::format("{:02}:{:02}:{:02}", minutes / 60, minutes % 60, seconds % 60);
}

std::string Util::ReplaceText(std::string_view str) { return ReplaceAll(str, "_", " "); }

std::string Util::ReplaceTextLine(std::string_view str) { return ReplaceAll(str, "\\n", "\n"); }

Sprite Util::GetResourcesSprite(std::string_view srcPath) {
  const Sprite sprite(srcPath);
  return sprite ? sprite.WithPivot({0.5f, 0.5f}) : sprite;
}

Sprite Util::GetResourcesSprite(std::string_view srcPath, int iSize1, int iSize2) {
  const Sprite sprite = GetResourcesSprite(srcPath);
  // The crop is a share of the whole: 32 by 16 out of 64 by 64 gives 0.5 and 0.25.
  return sprite ? sprite.Cropped({{0, 0}, Vec2(iSize1, iSize2) / sprite->size}) : sprite;
}

}  // namespace fp

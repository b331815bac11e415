// The limit on videos for a player who has bought something.
#pragma once

#include <string>

#include "framework/core/record_manager.h"
#include "framework/core/util.h"
#include "framework/player/record_keys.h"

namespace fp {

// `counter` is the record's key without the date.
inline int VideosToday(const std::string& counter) {
  return RecordManager::GetIntRecord(UserDataKey::Group, counter + Util::GetNowTime_Day(), 0);
}

inline bool IsPayerOutOfVideos(const std::string& counter) {
  constexpr int kVideosADay = 3;
  return RecordManager::GetIntRecord(UserDataKey::Group, UserDataKey::UserIsPay, 0) == 1 &&
         VideosToday(counter) >= kVideosADay;
}

}  // namespace fp

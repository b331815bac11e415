// The platform's own settings, in the stored preferences under the names of their ArchiveKey.
#pragma once

#include <string>

#include "framework/core/named_enum.h"

namespace fp {

FP_NAMED_ENUM(ArchiveKey, Music, Sound, IsNewbie, LastLoginDate, LoginTimes, DailyRewardGetTimes,
              SpeedTimes, Token, Mackey, PigTimes);

class ArchiveController {
 public:
  // What the platform pages' switches show. The game's volumes are kept elsewhere.
  static bool GetMusic() { return GetFlag(ArchiveKey::Music); }
  static void SetMusic(bool on) { SetCount(ArchiveKey::Music, on); }
  static bool GetSound() { return GetFlag(ArchiveKey::Sound); }
  static void SetSound(bool on) { SetCount(ArchiveKey::Sound, on); }

  // The newcomer reward is still to be taken.
  static bool GetNewbieStatus() { return GetFlag(ArchiveKey::IsNewbie); }
  static void SetNewBieStatus(bool isNewbie) { SetCount(ArchiveKey::IsNewbie, isNewbie); }

  // The daily cash sign-in: the date of the last check, the day reached and the last day claimed.
  static std::string GetLastLoginDate();
  static void SetLastLoginData(const std::string& date);
  static int GetLoginTimes() { return GetCount(ArchiveKey::LoginTimes); }
  static void SetLoginTimes(int day) { SetCount(ArchiveKey::LoginTimes, day); }
  static int GetDailyRewardGetTimes() { return GetCount(ArchiveKey::DailyRewardGetTimes); }
  static void SetDailyRewardGetTimes(int times) {
    SetCount(ArchiveKey::DailyRewardGetTimes, times);
  }

  // The wallet's speed-ups, and the day's taps on the red envelope.
  static int GetSpeedTimes() { return GetTally(ArchiveKey::SpeedTimes); }
  static void SetSpeedTimes(int times) { SetCount(ArchiveKey::SpeedTimes, times); }
  static int GetPigTimes() { return GetTally(ArchiveKey::PigTimes); }
  static void SetPigTimes(int times) { SetCount(ArchiveKey::PigTimes, times); }

  // Secrets, so they are held for this run only.
  static std::string GetToken() { return token_; }
  static void SetToken(const std::string& token) { token_ = token; }
  static std::string GetMackey() { return mackey_; }
  static void SetMackey(const std::string& mackey) { mackey_ = mackey; }

 private:
  // A flag that was never stored is set; such a count is 0.
  static bool GetFlag(ArchiveKey key) { return GetCount(key, 1) == 1; }
  static int GetCount(ArchiveKey key, int fallback = 0);
  // A count that the game only ever raises from 0: one below zero is damage, logged once, and
  // reads as 0.
  static int GetTally(ArchiveKey key);
  static void SetCount(ArchiveKey key, int value);

  static inline std::string token_, mackey_;
};

}  // namespace fp

// The names under which the player's progress is stored: the record groups UserData, LevelData
// and WinData, and every key in each. These spellings are in the files on the players' devices, so
// none of them may change. A key that ends in a number or a date is the name here followed
// directly by it, as in "LevelStar_12" or "LotterCount" and the day's date.
#pragma once

#include <string>

#include "framework/core/record_key.h"

namespace fp {

struct UserDataKey {
  static constexpr char Group[] = "UserData";

  // Kept by UserData.
  FP_RECORD_KEY(GoldNumBer);
  FP_RECORD_KEY(LoveCount);
  FP_RECORD_KEY(FullLoveTime);  // Unix time
  FP_RECORD_KEY(LoveInfinite);  // Unix time
  FP_RECORD_KEY(JinZhuGold);
  // The first-win gold still owed, and the level that it is for.
  FP_RECORD_KEY(FirstWinGoldOwed);
  FP_RECORD_KEY(FirstWinGoldLevel);
  // A level won whose results are not yet saved (0 for none), with what they are made of.
  FP_RECORD_KEY(WonLevel);
  FP_RECORD_KEY(WonLevelScore);
  FP_RECORD_KEY(WonLevelStar);
  FP_RECORD_KEY(WonLevelPassedBefore);
  FP_RECORD_KEY(WonLevelWinsBefore);
  FP_RECORD_KEY(WonLevelFirstWin);
  // A level won that the host has not been told of as its board popped, and one whose platform
  // hook has not run yet (0 for none).
  FP_RECORD_KEY(WonLevelReportOwed);
  FP_RECORD_KEY(WonLevelHookOwed);
  // Rewards granted but not yet credited, each with its number, and the number of the next one.
  FP_RECORD_KEY(OwedRewards);
  FP_RECORD_KEY(OwedRewardNext);

  // The first launch and the player's whereabouts.
  FP_RECORD_KEY(FirstInGame);
  FP_RECORD_KEY(RegTime);
  FP_RECORD_KEY(city);
  FP_RECORD_KEY(ip);

  // Purchases and videos. The counts of a day are followed by its date.
  FP_RECORD_KEY(UserIsPay);
  FP_RECORD_KEY(InterstitialLastTime);  // Unix time
  FP_RECORD_KEY(PlayCount);
  FP_RECORD_KEY(BuyMoveVideoCount);
  FP_RECORD_KEY(HalfHourFreeLivesVideoCount);
  FP_RECORD_KEY(HalfHourFreeLivesVideoTick);  // Unix time

  // The wheel. The spins of a day and the slots drawn on it are followed by its date.
  FP_RECORD_KEY(LotterCount);
  FP_RECORD_KEY(ZhuanpanOldData);
  FP_RECORD_KEY(LotterLastTime);  // Unix time
  // The day of the last sign-in gift owed. The claim is kept in LevelData.
  FP_RECORD_KEY(SignGiftDay);

  // Chests and the piggy bank.
  FP_RECORD_KEY(ChestCount);
  FP_RECORD_KEY(ChestGrade);
  FP_RECORD_KEY(ChestRevealed);
  FP_RECORD_KEY(JinZhuMan);
  // A bought piggy bank whose gold has not been handed over yet.
  FP_RECORD_KEY(JinZhuBought);
};

struct LevelDataKey {
  static constexpr char Group[] = "LevelData";

  // Kept by UserData.
  FP_RECORD_KEY(iNowPassLevelID);
  FP_RECORD_KEY(SequenceWinCount);
  FP_RECORD_KEY(iFirstLoginGameLoadCloud);
  static std::string SkillOpen(int prop) { return "SkillOpen_" + std::to_string(prop); }
  static std::string SkillOpenNum(int prop) { return "SkillOpenNum_" + std::to_string(prop); }
  // The numbers of owed rewards whose props have been credited here, beside the props themselves.
  FP_RECORD_KEY(OwedRewardsPaid);

  // Kept by MapData, and written by the end of a level.
  FP_RECORD_KEY(iNowMapID);
  static std::string LevelStar(int level) { return "LevelStar_" + std::to_string(level); }
  static std::string LevelScore(int level) { return "LevelScore_" + std::to_string(level); }

  // The daily sign-in. The claim of a day is followed by its date.
  FP_RECORD_KEY(SignCount);
  FP_RECORD_KEY(iSignOK);
};

struct WinDataKey {
  static constexpr char Group[] = "WinData";

  // Whether the level has paid its first-win gold.
  static std::string iWinByLevel(int level) { return "iWinByLevel" + std::to_string(level); }
};

}  // namespace fp

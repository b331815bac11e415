// The names under which the player's progress is stored: the record groups UserData, LevelData
// and WinData, and every key in each. These spellings are in the files on the players' devices, so
// none of them may change. A key that ends in a number or a date is the name here followed
// directly by it, as in "LevelStar_12" or "LotterCount" and the day's date.
#pragma once

#include <string>

namespace fp {

struct UserDataKey {
  static constexpr char Group[] = "UserData";

  // Kept by UserData.
  static constexpr char GoldNumBer[] = "GoldNumBer";
  static constexpr char LoveCount[] = "LoveCount";
  static constexpr char FullLoveTime[] = "FullLoveTime";  // Unix time
  static constexpr char LoveInfinite[] = "LoveInfinite";  // Unix time
  static constexpr char JinZhuGold[] = "JinZhuGold";
  // The first-win gold still owed, and the level that it is for.
  static constexpr char FirstWinGoldOwed[] = "FirstWinGoldOwed";
  static constexpr char FirstWinGoldLevel[] = "FirstWinGoldLevel";

  // The first launch and the player's whereabouts.
  static constexpr char FirstInGame[] = "FirstInGame";
  static constexpr char RegTime[] = "RegTime";
  static constexpr char city[] = "city";
  static constexpr char ip[] = "ip";

  // Purchases and videos. The counts of a day are followed by its date.
  static constexpr char UserIsPay[] = "UserIsPay";
  static constexpr char InterstitialLastTime[] = "InterstitialLastTime";  // Unix time
  static constexpr char PlayCount[] = "PlayCount";
  static constexpr char BuyMoveVideoCount[] = "BuyMoveVideoCount";
  static constexpr char HalfHourFreeLivesVideoCount[] = "HalfHourFreeLivesVideoCount";
  static constexpr char HalfHourFreeLivesVideoTick[] = "HalfHourFreeLivesVideoTick";  // Unix time

  // The wheel. The spins of a day and the slots drawn on it are followed by its date.
  static constexpr char LotterCount[] = "LotterCount";
  static constexpr char ZhuanpanOldData[] = "ZhuanpanOldData";
  static constexpr char LotterLastTime[] = "LotterLastTime";  // Unix time

  // Chests and the piggy bank.
  static constexpr char ChestCount[] = "ChestCount";
  static constexpr char ChestGrade[] = "ChestGrade";
  static constexpr char ChestRevealed[] = "ChestRevealed";
  static constexpr char JinZhuMan[] = "JinZhuMan";
};

struct LevelDataKey {
  static constexpr char Group[] = "LevelData";

  // Kept by UserData.
  static constexpr char iNowPassLevelID[] = "iNowPassLevelID";
  static constexpr char SequenceWinCount[] = "SequenceWinCount";
  static constexpr char iFirstLoginGameLoadCloud[] = "iFirstLoginGameLoadCloud";
  static std::string SkillOpen(int prop) { return "SkillOpen_" + std::to_string(prop); }
  static std::string SkillOpenNum(int prop) { return "SkillOpenNum_" + std::to_string(prop); }

  // Kept by MapData, and written by the end of a level.
  static constexpr char iNowMapID[] = "iNowMapID";
  static std::string LevelStar(int level) { return "LevelStar_" + std::to_string(level); }
  static std::string LevelScore(int level) { return "LevelScore_" + std::to_string(level); }

  // The daily sign-in. The claim of a day is followed by its date.
  static constexpr char SignCount[] = "SignCount";
  static constexpr char iSignOK[] = "iSignOK";
};

struct WinDataKey {
  static constexpr char Group[] = "WinData";

  // Whether the level has paid its first-win gold.
  static std::string iWinByLevel(int level) { return "iWinByLevel" + std::to_string(level); }
};

}  // namespace fp

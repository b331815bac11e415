// The player's progress: lives, gold, props, the piggy bank and the passed level. All of it is read
// from the records on every call; changes that displays must show raise
// GameEventEnum::UIFlushChane.
#pragma once

#include <optional>
#include <string>

#include "framework/core/singleton.h"

namespace fp {

class UserData : public Singleton<UserData> {
 public:
  static constexpr int iLoveMaxAll = 5;     // Lives refill by time up to this many.
  static constexpr int ResLoveTime = 1800;  // Seconds for each.
  static constexpr int kMaxJinZhuGold = 600;
  static constexpr int kPropCount = 6;
  // A level's first-win gold, doubled by a video: the most that can be owed.
  static constexpr int kMostFirstWinGold = 60;

  void InitUserData();
  // Whether nothing shows that the game was played here. A lost first-launch flag is put back
  // when the lives or the passed level show otherwise, so that damage never starts a veteran again.
  bool IsFirstLaunch();
  void LoadNowPassLevelNumber();

  int GetPassLevel() const;
  void AddPassLevel();
  void SetPassLevel(int level);
  // Whether the level has offered its first-win gold, which is then paid or owed.
  bool GetWinByLevel(int level) const;
  void SetWinByLevel(int level);
  // The first-win gold on offer is owed until its coins land. The debt is kept in one write with
  // the gold, and stored before the level's flag, so that however the offer is left (a quit, a
  // kill, a crash) it is paid exactly once: as the coins land, or when the game quits or starts
  // again. `gold` replaces what `level` owed; the debt of another level is paid first.
  void OweFirstWinGold(int level, int gold);
  // Up to `most` of the debt; returns what it paid.
  int PayFirstWinGold(int most);
  // The first-win gold still owed for that level.
  int FirstWinGoldOwed(int level) const;
  void SettleFirstWinGold();

  int GetUserGold() const;
  void AddUserGold(int Num);
  // Has no lower bound: check first.
  void DelUserGold(int Num);
  // Stores the gold as it is and tells no display: for the first launch.
  void SetUserGold(int gold);

  // Lives as the player sees them: 5 while unlimited lives run, above 5 after grants.
  int GetUserLoveCount();
  void AddLoveCount(int num);
  void DelLoveCount(int num);
  // Stores the regular lives as they are, leaving the refill clock alone: for the first launch.
  void SetLoveCount(int count);
  // Stores the count that the clock has refilled by now, never below the count held. Returns the
  // seconds to the next life (0 to 1800), or nothing when the lives are full.
  std::optional<int> RefillLives();
  // Seconds of unlimited lives left.
  int getLoveInfinite();
  // `type` is a reward code and `time` the number of its units.
  void AddLoveInfinite(int type, float time);

  // Makes the one-time gift of each prop that `level` passed levels unlock.
  void OpenProps(int level);
  bool IsPropOpen(int index) const;
  int GetProps(int index) const;
  void AddProps(int index, int Num);
  // Takes a unit, unless there is none. A booster is free on the level that teaches it. False
  // when nothing could be taken.
  bool DelProps(int index);

  int GetJinZhuGold();
  void AddJinZhuGold(int Goldnum);
  void ClearJinZhuGold();
  // A bought piggy bank owes its gold from the report of the purchase until the gold is handed
  // over: write the debt with the purchase, and take the savings with the reward that shows them.
  void OwePiggyBank();
  int TakePiggyBank();
  // Pays the savings of a bought piggy bank that were never handed over.
  void SettlePiggyBank();

  // State of this run that several windows share. None of it is saved.
  static inline int iFirstLoginGameLoadCloud = 0;
  bool bGrilMoveing = false;
  // The boosters picked in the level-start window, won by video, and given by the win streak.
  bool PlaySkillUse1 = false;
  bool PlaySkillUse2 = false;
  bool PlaySkillUse3 = false;
  bool PlaySkillUseViedo = false;
  bool PlaySkillUseMagicPower = false;
  bool PlaySkillUse1ByContinuousWin = false;
  bool PlaySkillUse2ByContinuousWin = false;
  int buySkillType = 0;     // The prop being bought.
  int BuyMagicType = 0;     // The bucket, 1 to 4, whose charge is being bought.
  bool IsQuit = false;      // The exit window was opened to quit, not to retry.
  int BuyMoveCount = 0;     // Purchases of extra moves in this attempt.
  bool IsNewTopUI = false;  // The reward window opened the top bar and must close it.
  std::string city = "no";
  std::string ip = "no";
};

}  // namespace fp

/*
 * Reads and writes the player's lives, gold, props, piggy bank and passed level through small
 * record accessors, with no copy kept in the object. Gold that is promised before it is paid is
 * stored as a debt, which InitUserData settles at the start. Lives rest on a stored count and two
 * times: when the regular lives will be full, and when unlimited lives end. Reading can also
 * write, since several getters repair or expire what they find.
 */
#include "framework/player/user_data.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/math/saturate.h"
#include "engine/system/log.h"
#include "framework/core/global_event.h"
#include "framework/core/record_manager.h"
#include "framework/core/util.h"
#include "framework/player/level_progress.h"
#include "framework/player/map_data.h"
#include "framework/player/record_keys.h"

namespace fp {
namespace {

// A whole-number record that is 0 until set.
struct Counter {
  int Get() const { return RecordManager::GetIntRecord(group, key, 0, lowest, highest); }
  // A value beyond what a record holds stops there, so that a fortune never turns into a debt.
  void Set(int64_t value) const { RecordManager::SaveRecord(group, key, Saturate(value)); }
  // The sum is made in 64 bits, so it cannot overflow before Set limits it.
  void Add(int64_t amount) const { Set(Get() + amount); }

  std::string_view group;
  std::string key;
  // What a stored value may be; another is damage and reads as 0.
  int lowest = std::numeric_limits<int>::min();
  int highest = std::numeric_limits<int>::max();
};

// A Unix time that is 0 until set.
struct TimeRecord {
  int64_t Get() const {
    return RecordManager::GetInt64Record(group, key, 0, -Util::kFarthestTime, Util::kFarthestTime);
  }
  void Set(int64_t value) const { RecordManager::SaveRecord(group, key, value); }
  void Add(int64_t seconds) const { Set(Get() + seconds); }

  std::string_view group;
  std::string key;
};

const Counter kGold{UserDataKey::Group, UserDataKey::GoldNumBer, 0};
const Counter kLives{UserDataKey::Group, UserDataKey::LoveCount};
const TimeRecord kLivesFullAt{UserDataKey::Group, UserDataKey::FullLoveTime};
const TimeRecord kUnlimitedUntil{UserDataKey::Group, UserDataKey::LoveInfinite};
const Counter kPiggyBank{UserDataKey::Group, UserDataKey::JinZhuGold};
const Counter kPassedLevel{LevelDataKey::Group, LevelDataKey::iNowPassLevelID, 0,
                           MapData::iMaxLevelID};
const Counter kWinStreak{LevelDataKey::Group, LevelDataKey::SequenceWinCount};
const Counter kCloudLogin{LevelDataKey::Group, LevelDataKey::iFirstLoginGameLoadCloud};
// The first-win gold still owed, and its level. They share the gold's group.
const Counter kFirstWinOwed{UserDataKey::Group, UserDataKey::FirstWinGoldOwed, 0,
                            UserData::kMostFirstWinGold};
const Counter kFirstWinOwedLevel{UserDataKey::Group, UserDataKey::FirstWinGoldLevel, 1,
                                 MapData::iMaxLevelID};
const Counter kPiggyBankBought{UserDataKey::Group, UserDataKey::JinZhuBought, 0, 1};

Counter PropOpened(int index) { return {LevelDataKey::Group, LevelDataKey::SkillOpen(index)}; }
Counter PropCount(int index) { return {LevelDataKey::Group, LevelDataKey::SkillOpenNum(index), 0}; }

// The passed level that unlocks each prop. The level after it teaches the prop.
constexpr std::array<int, UserData::kPropCount> kPropUnlockLevels = {11, 12, 13, 17, 18, 19};
// Units given once as a prop unlocks.
constexpr int kPropUnlockGift = 3;
// Props 0 to 2 are the boosters, which DelProps gives free on the level that teaches them.
constexpr int kBoosterCount = 3;

int UnlimitedMinutesPerUnit(int reward_code) {
  return reward_code == 10 ? 30 : reward_code == 11 ? 120 : 60;
}

void Announce() { GlobalEvent::DispatchEvent(GameEventEnum::UIFlushChane); }

}  // namespace

// The unsaved win goes first, because its results may change what the later steps read. Props come
// last, since they open by the passed level.
void UserData::InitUserData() {
  LevelProgress::hook->SaveUnsavedWin();
  SettleFirstWinGold();
  SettlePiggyBank();
  LoadNowPassLevelNumber();
}

bool UserData::IsFirstLaunch() {
  const Counter launched{UserDataKey::Group, UserDataKey::FirstInGame, 0, 1};
  if (launched.Get() != 0) return false;
  // A flag that reads 0 without damage was never set, so this is a true first launch. A damaged
  // one needs other evidence.
  if (!RecordManager::IsDamaged(launched.group, launched.key)) return true;
  // The first launch stores the lives before its flag.
  const bool played =
      RecordManager::GetData(kLives.group).ContainsKey(kLives.key) || GetPassLevel() > 0;
  if (!played) return true;
  Log::Warning("The first launch is over, as the lives and the levels show");
  launched.Set(1);
  return false;
}

void UserData::LoadNowPassLevelNumber() {
  LevelProgress::hook->SetWinStreak(kWinStreak.Get());
  iFirstLoginGameLoadCloud = kCloudLogin.Get();
  OpenProps(GetPassLevel());
}

int UserData::GetPassLevel() const {
  const int passed = kPassedLevel.Get();
  // Damage reads as 0, which alone would look like a new player. The recovered value is stored, so
  // later calls read it directly.
  if (!RecordManager::IsDamaged(kPassedLevel.group, kPassedLevel.key)) return passed;
  // Every level passed has its stars stored, so the highest of them is the highest passed.
  const int recovered = MapData::HighestLevelWithStars();
  Log::Warning("The highest passed level is recovered from the stars as {}", recovered);
  kPassedLevel.Set(recovered);
  return recovered;
}

void UserData::AddPassLevel() { kPassedLevel.Set(int64_t{GetPassLevel()} + 1); }

void UserData::SetPassLevel(int level) { kPassedLevel.Set(level); }

bool UserData::GetWinByLevel(int level) const {
  return RecordManager::GetBoolRecord(WinDataKey::Group, WinDataKey::iWinByLevel(level), false);
}

void UserData::SetWinByLevel(int level) {
  RecordManager::SaveRecord(WinDataKey::Group, WinDataKey::iWinByLevel(level), true);
}

void UserData::OweFirstWinGold(int level, int gold) {
  // There is one slot for the debt, so another level's gold has to be paid out before the slot is
  // overwritten.
  if (kFirstWinOwedLevel.Get() != level) SettleFirstWinGold();
  RecordTable& group = RecordManager::GetData(kGold.group);
  group.SetRecord(kFirstWinOwedLevel.key, level);
  group.SetRecord(kFirstWinOwed.key, std::clamp(gold, 0, kMostFirstWinGold));
  RecordManager::SaveData(kGold.group, group);
  SetWinByLevel(level);
}

// Credits the gold and lowers the debt in one save, so neither can be stored without the other.
// With 60 owed and `most` at 20, the gold grows by 20 and 40 stays owed.
int UserData::PayFirstWinGold(int most) {
  const int owed = kFirstWinOwed.Get();
  const int paid = std::min(most, owed);
  if (paid <= 0) return 0;
  const int gold = kGold.Get();
  RecordTable& group = RecordManager::GetData(kGold.group);
  group.SetRecord(kGold.key, Saturate(int64_t{gold} + paid));
  group.SetRecord(kFirstWinOwed.key, owed - paid);
  RecordManager::SaveData(kGold.group, group);
  Announce();
  return paid;
}

int UserData::FirstWinGoldOwed(int level) const {
  return kFirstWinOwedLevel.Get() == level ? std::max(kFirstWinOwed.Get(), 0) : 0;
}

void UserData::SettleFirstWinGold() {
  if (kFirstWinOwed.Get() <= 0) return;
  // A crash may have come between the debt and the flag.
  SetWinByLevel(kFirstWinOwedLevel.Get());
  PayFirstWinGold(kFirstWinOwed.Get());
}

int UserData::GetUserGold() const { return kGold.Get(); }

void UserData::AddUserGold(int Num) {
  kGold.Add(Num);
  Announce();
}

void UserData::DelUserGold(int Num) { AddUserGold(-Num); }

void UserData::SetUserGold(int gold) { kGold.Set(gold); }

int UserData::GetUserLoveCount() {
  if (kLives.Get() < 0) kLives.Set(0);
  // Any stored end counts as unlimited here, even one already past, until getLoveInfinite resets
  // it to 0.
  return kUnlimitedUntil.Get() > 0 ? iLoveMaxAll : kLives.Get();
}

void UserData::AddLoveCount(int num) {
  if (num <= 0) return;
  const int shown = GetUserLoveCount();
  // Each granted life saves one refill, so the full time moves 1800 seconds earlier. From 3 lives,
  // a grant of 1 gives 4 and takes half an hour off the wait.
  if (shown < iLoveMaxAll) kLivesFullAt.Add(int64_t{-num} * ResLoveTime);
  // Unlimited lives show 5 however many are held.
  kLives.Set(std::max<int64_t>(shown, kLives.Get()) + num);
  Announce();
}

void UserData::DelLoveCount(int num) {
  // This call also clears an end that has passed, so the count read next is the real one and not
  // the 5 shown for unlimited lives.
  if (getLoveInfinite() > 0) return;
  const int lives = GetUserLoveCount();
  if (lives <= 0) {
    Log::Info("Physical strength is 0");
    return;
  }
  kLives.Set(lives - num);
  if (lives - num < iLoveMaxAll) {
    // Counts from now when no refill is pending, else from the pending full time. Going from 5
    // lives to 4 sets it 1800 seconds ahead; losing another straight away makes it 3600.
    kLivesFullAt.Set(std::max(Util::GetNowTime(), kLivesFullAt.Get()) + int64_t{num} * ResLoveTime);
  }
  Announce();
}

void UserData::SetLoveCount(int count) { kLives.Set(count); }

std::optional<int> UserData::RefillLives() {
  if (GetUserLoveCount() >= iLoveMaxAll) {
    // Lives that only look full, being unlimited, go on refilling underneath.
    if (kLives.Get() >= iLoveMaxAll) kLivesFullAt.Set(0);
    return std::nullopt;
  }
  // A full time of 0 gives a huge negative number, which Saturate keeps within an int.
  int until_full = Saturate(kLivesFullAt.Get() - Util::GetNowTime());
  // More time than the missing lives take means a clock set back. The lives held stay, and the
  // next one comes within one refill.
  const int longest = (iLoveMaxAll - std::max(kLives.Get(), 0)) * ResLoveTime;
  if (until_full > longest) {
    until_full = longest;
    kLivesFullAt.Set(Util::GetNowTime() + longest);
  }
  if (until_full < 0) {
    kLives.Set(iLoveMaxAll);
    kLivesFullAt.Set(0);
    return std::nullopt;
  }
  // Counts the refills still to come after the next one. The 1 taken off keeps an exact multiple
  // in the lower step: 3600 seconds left gives 1, so 3 lives and 1800 seconds to wait; 1801 gives
  // 3 lives and 1 second.
  const int lives_after_next = std::max(until_full - 1, 0) / ResLoveTime;
  kLives.Set(std::max(iLoveMaxAll - 1 - lives_after_next, 0));
  return until_full - lives_after_next * ResLoveTime;
}

int UserData::getLoveInfinite() {
  const int64_t end = kUnlimitedUntil.Get();
  const int64_t now = Util::GetNowTime();
  // An end still ahead is returned as seconds; otherwise the record is reset to 0, which
  // GetUserLoveCount relies on.
  if (end > 0 && end > now) return Saturate(end - now);
  kUnlimitedUntil.Set(0);
  return 0;
}

void UserData::AddLoveInfinite(int type, float time) {
  const int seconds = static_cast<int>(UnlimitedMinutesPerUnit(type) * time * 60);
  // Time bought while some is left is added to its end, and an end already past is replaced by
  // now. Code 10 with 2 units adds 3600 seconds.
  kUnlimitedUntil.Set(std::max(kUnlimitedUntil.Get(), Util::GetNowTime()) + seconds);
  Announce();
}

void UserData::OpenProps(int level) {
  // Stops at the first prop out of reach, so kPropUnlockLevels must stay in ascending order. A
  // `level` of 13 reaches props 0, 1 and 2.
  for (int index = 0; index < kPropCount && level >= kPropUnlockLevels[index]; ++index) {
    if (IsPropOpen(index)) continue;
    // The flag is set before the units are added. It makes the gift one-time, although this runs
    // at every start.
    PropOpened(index).Set(1);
    AddProps(index, kPropUnlockGift);
  }
}

bool UserData::IsPropOpen(int index) const { return PropOpened(index).Get() != 0; }

int UserData::GetProps(int index) const { return PropCount(index).Get(); }

void UserData::AddProps(int index, int Num) {
  PropCount(index).Add(Num);
  Announce();
}

bool UserData::DelProps(int index) {
  // Prop 0 unlocks once level 11 is passed, so it is free while level 12 is selected. The index is
  // checked first to keep the array lookup in range.
  const bool is_being_taught = index >= 0 && index < kBoosterCount &&
                               LevelProgress::hook->SelectedLevel() == kPropUnlockLevels[index] + 1;
  if (is_being_taught) return true;
  if (GetProps(index) <= 0) {
    Log::Warning("No unit of prop {} is left to take", index);
    return false;
  }
  AddProps(index, -1);
  return true;
}

int UserData::GetJinZhuGold() {
  if (kPiggyBank.Get() > kMaxJinZhuGold) kPiggyBank.Set(kMaxJinZhuGold);
  return kPiggyBank.Get();
}

void UserData::AddJinZhuGold(int Goldnum) {
  // Savings stop at the cap: 590 and 20 more give 600.
  kPiggyBank.Set(std::min<int64_t>(int64_t{kPiggyBank.Get()} + Goldnum, kMaxJinZhuGold));
}

void UserData::ClearJinZhuGold() {
  kPiggyBank.Set(0);
  Announce();
}

void UserData::OwePiggyBank() { kPiggyBankBought.Set(1); }

int UserData::TakePiggyBank() {
  const RecordManager::OneWrite write;
  // The savings must be read before they are cleared below.
  const int savings = GetJinZhuGold();
  kPiggyBankBought.Set(0);
  ClearJinZhuGold();
  return savings;
}

void UserData::SettlePiggyBank() {
  if (kPiggyBankBought.Get() == 0) return;
  // Spans both the clearing of the savings and the credit to the gold, so that the two are kept
  // together.
  const RecordManager::OneWrite write;
  AddUserGold(TakePiggyBank());
}

}  // namespace fp

/*
 * Keeps the granted but uncredited rewards as a numbered list in one text record. Owe appends
 * entries under fresh numbers, and Pay finds an entry by its number, removes it and credits it.
 * PayAll settles at start whatever is left. Props are stored in another group than the list, so
 * their paid numbers are noted beside them, and PayAll consults those notes before it credits
 * anything.
 */
#include "framework/ui/owed_rewards.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/system/log.h"
#include "framework/core/record_manager.h"
#include "framework/core/strings.h"
#include "framework/player/record_keys.h"

namespace fp {
namespace {

using OneWrite = RecordManager::OneWrite;

constexpr char kEntrySeparator = '|';
constexpr char kFieldSeparator = '_';

// Stored as "number_code_amount", joined by '|'.
std::vector<RewardType> Load() {
  std::vector<RewardType> owed;
  const std::string text =
      RecordManager::GetStringRecord(UserDataKey::Group, UserDataKey::OwedRewards, "");
  for (const std::string& piece : Split(text, kEntrySeparator)) {
    const std::vector<std::string> fields = Split(piece, kFieldSeparator);
    // "7_2_50|8_4_1" gives 50 gold under number 7 and one prop under number 8. A piece that does
    // not read is skipped without losing the others.
    if (fields.size() != 3) continue;
    const auto number = ParseDecimal<int>(fields[0]), code = ParseDecimal<int>(fields[1]);
    const auto amount = ParseDecimal<float>(fields[2]);
    // Numbers start at 1, because 0 marks a reward that is not owed and -1 is kOwedBefore.
    if (!number || !code || !amount || *number <= 0) continue;
    RewardType entry(*code, *amount);
    entry.owed = *number;
    owed.push_back(entry);
  }
  return owed;
}

// The reverse of Load. DropDamaged relies on a sound list coming back as the same text.
std::string Text(const std::vector<RewardType>& owed) {
  std::string text;
  for (const RewardType& entry : owed) {
    if (!text.empty()) text += kEntrySeparator;
    text += fmt::format("{}{}{}{}{}", entry.owed, kFieldSeparator, entry.type, kFieldSeparator,
                        entry.num);
  }
  return text;
}

void Store(const std::vector<RewardType>& owed) {
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::OwedRewards, Text(owed));
}

// Entries that do not read are dropped once, with a line, rather than read past at every start.
void DropDamaged() {
  const std::string text =
      RecordManager::GetStringRecord(UserDataKey::Group, UserDataKey::OwedRewards, "");
  const std::vector<RewardType> owed = Load();
  // A skipped piece shows up as a difference: "7_2_50|x" comes back as "7_2_50".
  if (Text(owed) == text) return;
  Log::Error("The record {} holds entries that are not rewards owed, which are dropped: \"{}\"",
             UserDataKey::OwedRewards, text);
  Store(owed);
}

// Props are kept in another file than the list. Each is credited beside a note of its number, so
// that a kill before the list is stored again cannot credit it a second time.
std::set<int> PropsPaid() {
  std::set<int> paid;
  for (const std::string& note :
       Split(RecordManager::GetStringRecord(LevelDataKey::Group, LevelDataKey::OwedRewardsPaid, ""),
             ',')) {
    if (const auto number = ParseDecimal<int>(note)) paid.insert(*number);
  }
  return paid;
}

void NotePropPaid(int number) {
  std::string notes =
      RecordManager::GetStringRecord(LevelDataKey::Group, LevelDataKey::OwedRewardsPaid, "");
  if (!notes.empty()) notes += ',';
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::OwedRewardsPaid,
                            notes + std::to_string(number));
}

}  // namespace

std::vector<RewardType> OwedRewards::Owe(std::vector<RewardType> list,
                                         const std::function<void()>& cause) {
  // Opened before `cause` runs, so that what it saves, the next number and the list belong to one
  // write.
  const OneWrite write;
  if (cause) cause();
  std::vector<RewardType> owed = Load();
  // The counter has a record of its own, so a number is not reused when its entry leaves the list.
  int next =
      std::max(RecordManager::GetIntRecord(UserDataKey::Group, UserDataKey::OwedRewardNext, 1), 1);
  for (RewardType& entry : list) {
    // A code below 1 stands for nothing. It stays in the returned list but is not stored.
    if (entry.type < RewardType::kLives) continue;
    entry.owed = next++;
    owed.push_back(entry);
  }
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::OwedRewardNext, next);
  Store(owed);
  return list;
}

std::vector<RewardType> OwedRewards::OweOnce(std::vector<RewardType> list, std::string_view key,
                                             const std::string& id) {
  if (RecordManager::GetStringRecord(UserDataKey::Group, key, "") == id) {
    // The window still shows these, but crediting them adds nothing: Pay looks for -1, which Load
    // never returns.
    for (RewardType& entry : list) entry.owed = RewardType::kOwedBefore;
    return list;
  }
  return Owe(std::move(list), [&] { RecordManager::SaveRecord(UserDataKey::Group, key, id); });
}

void OwedRewards::Pay(const RewardType& entry) {
  std::vector<RewardType> owed = Load();
  // Only the number of `entry` counts; the code and amount credited are the stored ones. A second
  // call for the same number finds nothing and returns.
  const auto found = std::ranges::find(owed, entry.owed, &RewardType::owed);
  if (found == owed.end()) return;
  const RewardType due = *found;
  owed.erase(found);
  // A prop is credited and noted in a write that ends with this block, before the list is stored.
  // Other rewards share the group of the list and are credited in the same write that removes
  // them.
  if (due.IsProp()) {
    const OneWrite write;
    due.AddToStore();
    NotePropPaid(due.owed);
  }
  const OneWrite write;
  Store(owed);
  if (!due.IsProp()) due.AddToStore();
}

void OwedRewards::PayAll() {
  DropDamaged();
  const std::set<int> propsPaid = PropsPaid();
  // The loop runs over a copy, while both branches load and store the list anew.
  for (const RewardType& entry : Load()) {
    if (propsPaid.contains(entry.owed)) {
      // This prop was credited, but the run ended before the list was stored, so the entry is only
      // removed.
      std::vector<RewardType> owed = Load();
      std::erase_if(owed, [&](const RewardType& other) { return other.owed == entry.owed; });
      Store(owed);
    } else {
      Pay(entry);
    }
  }
  // No number on the notes is owed any more, and none is given out again.
  if (!propsPaid.empty()) {
    RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::OwedRewardsPaid, "");
  }
}

}  // namespace fp

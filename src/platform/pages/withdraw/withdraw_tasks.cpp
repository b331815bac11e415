#include "platform/pages/withdraw/withdraw_tasks.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/system/log.h"
#include "framework/core/parse_tool.h"
#include "framework/startup/game_entry.h"
#include "platform/host/player_prefs_manager.h"

namespace fp::withdraw {
namespace {

using Key = TAMBRELPLAYERPRFEFTYPE;
using TAMBREL::WithDrawKey;
using TAMBREL::WithDrawType;

constexpr const char* kCounters[kTaskCount] = {Key::TOTALPASSLEVELCOUNT, Key::TOTALATACTHLEVELCOUNT,
                                               Key::TOTALSHOOTBUBBLECOUNT, Key::TOTALOPENBOXCOUNT};

template <class Table>
const std::string& CellOf(int day, WithDrawType column, int offset) {
  return Table::Instance().GetContentByKeyAndType(
      static_cast<WithDrawKey>(day), static_cast<WithDrawType>(static_cast<int>(column) + offset));
}

// Both tables have the same targets.
int TargetOf(int day, int task) {
  return NumberIn(CellOf<DataWithDrawCN>(day, WithDrawType::Task1, task));
}

std::string ClaimKey(int day, int task) {
  return fmt::format("{}{}{}", day, Key::ISRECEIVED, task);
}

}  // namespace

const std::string& Cell(int day, WithDrawType column, int offset) {
  return GameEntry::IsEnglish() ? OverseasCell(day, column, offset)
                                : CellOf<DataWithDrawCN>(day, column, offset);
}

const std::string& OverseasCell(int day, WithDrawType column, int offset) {
  return CellOf<DataWithDrawEN>(day, column, offset);
}

int NumberIn(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  return ParseTool::String2Int(digits);
}

int CumulativeProgress(int day, int task, int count) {
  for (int earlier = 0; earlier < day; ++earlier) count -= TargetOf(earlier, task);
  return std::clamp(count, 0, TargetOf(day, task));
}

// A count below zero was never stored by the game: it is damage, logged once, and counts as none.
int CountOf(int task) {
  static std::set<std::string> logged;
  const int count = PlayerPrefsManager::GetData(kCounters[task]);
  if (count >= 0) return count;
  if (logged.insert(fmt::format("{} {}", kCounters[task], count)).second) {
    Log::Error("The preference {} holds {}, below zero, and reads as 0", kCounters[task], count);
  }
  return 0;
}

int ProgressOf(int day, int task) {
  const int count = CountOf(task);
  return task == kWinLevels || task == kOpenBoxes ? CumulativeProgress(day, task, count) : count;
}

bool IsClaimed(int day, int task) { return PlayerPrefsManager::ISHaveKey(ClaimKey(day, task)); }

void MarkClaimed(int day, int task) { PlayerPrefsManager::SetData(ClaimKey(day, task)); }

bool HasClaimableTask(int day) {
  for (int task = 0; task < kTaskCount; ++task) {
    if (!IsClaimed(day, task) && ProgressOf(day, task) >= TargetOf(day, task)) return true;
  }
  return false;
}

float TotalProgress() { return PlayerPrefsManager::GetData(Key::WITHDRAWPROGRESS, 0.f); }

}  // namespace fp::withdraw

// The tasks of the newcomer withdraw activity: what the tables ask for, how far the player has
// come, and what was claimed. Days and tasks count from 0.
#pragma once

#include <string>
#include <string_view>

#include "framework/data/reward_tables.h"

namespace fp::withdraw {

inline constexpr int kDays = 7;
// The progress at which the cash can be withdrawn.
inline constexpr int kGoal = 100;

// A day's tasks, in order.
enum Task { kWinLevels, kReachLevel, kShoot, kOpenBoxes, kTaskCount };

// A cell of the flavour's table, `offset` columns to the right of `column`.
const std::string& Cell(int day, TAMBREL::WithDrawType column, int offset = 0);
const std::string& OverseasCell(int day, TAMBREL::WithDrawType column, int offset = 0);
// Its digits, read as one number. Throws when it has none.
int NumberIn(std::string_view text);

// Wins and boxes start afresh each day, with what the days before have left over of `count`.
int CumulativeProgress(int day, int task, int count);
// It may be beyond the target.
int ProgressOf(int day, int task);
bool IsClaimed(int day, int task);
void MarkClaimed(int day, int task);
bool HasClaimableTask(int day);

// The sum of the rewards claimed.
float TotalProgress();

}  // namespace fp::withdraw

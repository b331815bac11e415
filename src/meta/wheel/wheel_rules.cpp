/*
 * Decides which slot the wheel gives and how long it rests. RandomQuanzhong keeps the day's draws
 * as a comma-separated record: it reads them, weighs the slots, picks one and stores it, or
 * returns kDrawAgain with nothing stored, so its caller has to repeat the call. The rest is worked
 * out from the stored time of the last spin, which LastSpinTime corrects when it lies in the
 * future.
 */
#include "meta/wheel/wheel_rules.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <random>

#include "engine/math/random.h"
#include "engine/system/log.h"
#include "framework/core/record_manager.h"
#include "framework/core/strings.h"
#include "framework/core/util.h"
#include "framework/data/reward_tables.h"
#include "framework/player/record_keys.h"
#include "framework/startup/game_entry.h"

namespace fp::wheel {
namespace {

constexpr int kCooldownSeconds = 300;
// Fewer than the ten slots, so a run never uses up all of them.
constexpr int kDrawsInARun = 8;

using Chances = std::array<int, kSlots>;

// Each slot's weight and one more.
Chances ChancesOfSlots(const std::vector<int>& drawn) {
  Chances chances;
  for (int slot = 0; slot < kSlots; ++slot) {
    const int weight =
        GameEntry::IsEnglish()
            ? Datazhuanpan::Instance().GetInt(static_cast<zhuanpanKey>(slot), zhuanpanType::imax0)
            : 0;
    // A weight of 9 gives 10. A slot already drawn counts as weight 1 and gives 2, so it can still
    // be picked, and RandomQuanzhong then turns it down.
    chances[slot] = (std::ranges::count(drawn, slot) > 0 ? 1 : weight) + 1;
  }
  return chances;
}

int Sum(const Chances& chances) { return std::accumulate(chances.begin(), chances.end(), 0); }

int PickSlot(const Chances& chances) {
  const int roll = Random::Range(0, Sum(chances));
  int slot = 0;
  // Walks the running total up to the roll: with chances 2, 3 and 5, rolls 0 to 2 give slot 0, 3
  // to 5 slot 1, and higher ones slot 2. The roll never exceeds the sum, so the walk ends within
  // the array.
  for (int total = chances[0]; total < roll;) total += chances[++slot];
  return slot;
}

// The slots drawn on that day. An entry that is not a number reads as absent, as a damaged record
// does, and goes from `record` so that the next draw stores the day's list mended.
std::vector<int> DrawnSlots(const std::string& key, std::string& record) {
  std::vector<int> drawn;
  std::vector<std::string> kept;
  bool damaged = false;
  for (const std::string& piece : Split(record, ',')) {
    if (piece.empty()) continue;
    if (const std::optional<int> slot = ParseDecimal<int>(piece)) {
      drawn.push_back(*slot);
      kept.push_back(piece);
    } else {
      Log::Error("The record {} reads without its entry \"{}\", which is not a number", key, piece);
      damaged = true;
    }
  }
  if (damaged) record = Join(kept, ",");
  return drawn;
}

}  // namespace

int64_t LastSpinTime() {
  const int64_t spunAt =
      RecordManager::GetInt64Record(UserDataKey::Group, UserDataKey::LotterLastTime, 0,
                                    -Util::kFarthestTime, Util::kFarthestTime);
  const int64_t now = Util::GetNowTime();
  if (spunAt <= now) return spunAt;
  // The clock was set back. The rest starts again from now, so that it lasts no longer than it did.
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LotterLastTime, now);
  return now;
}

int64_t CooldownLeft(int64_t spunAt) {
  // A spin 100 seconds ago leaves 200, and one 400 seconds ago -100. The max holds the result at
  // 300 when the clock reads earlier than the spin.
  return kCooldownSeconds - std::max<int64_t>(Util::GetNowTime() - spunAt, 0);
}

std::string CooldownText(int64_t secondsLeft) { return Util::CountdownText(secondsLeft); }

int RandomQuanzhong(const std::string& day) {
  const std::string key = UserDataKey::ZhuanpanOldData + day;
  std::string record = RecordManager::GetStringRecord(UserDataKey::Group, key, "");
  std::vector<int> drawn = DrawnSlots(key, record);
  // A full run starts a new one. The record is emptied along with the list, or the new slot would
  // be appended to the old run.
  if (std::ssize(drawn) >= kDrawsInARun) {
    drawn.clear();
    record.clear();
  }
  const auto isDrawn = [&](int slot) { return std::ranges::count(drawn, slot) > 0; };

  int slot = PickSlot(ChancesOfSlots(drawn));
  // The eighth draw ignores the weights and takes the highest free slot from 7 down: with 7 and 6
  // drawn, it is 5. Seven entries cannot fill the eight slots 0 to 7, so the search ends, and this
  // draw never asks for another.
  if (std::ssize(drawn) == kDrawsInARun - 1) {
    for (slot = kDrawsInARun - 1; isDrawn(slot);) --slot;
  } else if (isDrawn(slot)) {
    return kDrawAgain;
  }
  RecordManager::SaveRecord(UserDataKey::Group, key,
                            record + (record.empty() ? "" : ",") + std::to_string(slot));
  return slot;
}

int RandomReward() {
  Chances scores = ChancesOfSlots({});
  const int total = Sum(scores);
  RandomStream stream(GetRandomSeed());
  // Adds to each chance a random share of the total, so a heavy slot leads without being sure to
  // win.
  for (int& score : scores) score += stream.Range(0, total);
  return static_cast<int>(std::ranges::max_element(scores) - scores.begin());
}

uint32_t GetRandomSeed() { return std::random_device("/dev/urandom")(); }

}  // namespace fp::wheel

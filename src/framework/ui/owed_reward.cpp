/*
 * Keeps at most one debt for each owed key, as text, until its reward is credited. Owe writes the
 * debt, and Pay reads it back, credits it unless the paid mark already holds its id, and clears
 * it. PayAll does the same at start for both kinds of debt.
 */
#include "framework/ui/owed_reward.h"

#include <fmt/core.h>

#include <vector>

#include "engine/system/log.h"
#include "framework/core/record_manager.h"
#include "framework/core/strings.h"
#include "framework/player/record_keys.h"

namespace fp {
namespace {

// The group that RewardType::Credit writes the reward to.
std::string_view GroupOf(const RewardType& reward) {
  return reward.IsProp() ? LevelDataKey::Group : UserDataKey::Group;
}

struct Debt {
  RewardType reward;
  std::string id;
};

// Stored as code, amount and id, joined by "|".
std::optional<Debt> ReadDebt(std::string_view group, const std::string& key) {
  const std::string text = RecordManager::GetStringRecord(group, key, "");
  if (text.empty()) return std::nullopt;
  // "2|50|7" reads as code 2, amount 50 and id "7". An id must not contain "|", since a fourth
  // part makes the record unreadable.
  const std::vector<std::string> parts = Split(text, '|');
  const std::optional<int> code = parts.size() == 3 ? ParseDecimal<int>(parts[0]) : std::nullopt;
  const std::optional<float> amount =
      parts.size() == 3 ? ParseDecimal<float>(parts[1]) : std::nullopt;
  if (!code || !amount) {
    Log::Error("The record {} is not a reward owed, and is dropped: \"{}\"", key, text);
    RecordManager::SaveRecord(group, key, "");
    return std::nullopt;
  }
  return Debt{RewardType(*code, *amount), parts[2]};
}

}  // namespace

const OwedReward& OwedReward::WheelPrize() {
  static const OwedReward owed(UserDataKey::Group, UserDataKey::LotterPrizeOwed,
                               UserDataKey::LotterPrizePaid);
  return owed;
}

const OwedReward& OwedReward::SignInGift() {
  static const OwedReward owed(LevelDataKey::Group, LevelDataKey::SignGiftOwed,
                               LevelDataKey::SignGiftPaid);
  return owed;
}

void OwedReward::PayAll() {
  for (const OwedReward* owed : {&WheelPrize(), &SignInGift()}) {
    if (const std::optional<RewardType> paid = owed->Pay()) {
      Log::Info("Paid the reward {} x{} that a run left owed", paid->type, paid->num);
    }
  }
}

RewardType OwedReward::Owe(const RewardType& reward, const std::string& id) const {
  // The record has room for one debt, so an older one is paid before it is overwritten.
  Pay();
  RecordManager::SaveRecord(group_, owedKey_, fmt::format("{}|{}|{}", reward.type, reward.num, id));
  RewardType debt(reward.type, reward.num);
  debt.owed = this;
  return debt;
}

std::optional<RewardType> OwedReward::Pay() const {
  const std::optional<Debt> debt = ReadDebt(group_, owedKey_);
  if (!debt) return std::nullopt;
  const std::string_view target = GroupOf(debt->reward);
  // The mark equals the id only if the credit was written, and then just the clearing is left to
  // do.
  if (RecordManager::GetStringRecord(target, paidKey_, "") != debt->id) {
    const RecordManager::WriteTogether together(target);
    // A reward read back has `owed` at 0, so this adds to the store directly.
    debt->reward.Credit();
    RecordManager::SaveRecord(target, paidKey_, debt->id);
  }
  // Cleared last: a run that ends before this finds the debt again, and the mark tells whether it
  // was credited.
  RecordManager::SaveRecord(group_, owedKey_, "");
  return debt->reward;
}

}  // namespace fp

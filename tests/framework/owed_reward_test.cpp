/*
 * Follows a single owed reward from Owe(), which stores it, to its payment by PayAll() or by
 * Credit() on the reward that Owe() returned. Both settle the same debt, so the later of the two
 * adds nothing. Gold and props are running totals within a test, as its steps share one player.
 */
#include "framework/ui/owed_reward.h"

#include "framework/core/record_manager.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "support/engine_test.h"

namespace fp {
namespace {

// What the next start makes of a debt that a run left behind, between its cause and its payment.
class OwedRewardTest : public EngineTest {
 protected:
  static std::string Debt() {
    return RecordManager::GetStringRecord(UserDataKey::Group, UserDataKey::LotterPrizeOwed, "");
  }
  UserData& user_ = UserData::Instance();
};

TEST_F(OwedRewardTest, ADebtIsPaidOnceUnlessItsMarkShowsItPaid) {
  const OwedReward& prize = OwedReward::WheelPrize();
  const struct {
    RewardType reward;
    const char* markedPaid;  // the spin that the reward's group last marked, if any
    int gold, props;
  } kCases[] = {{RewardType(RewardType::kGold, 300), "", 300, 0},
                {RewardType(RewardType::kFirstProp, 2), "20250616#2", 300, 0},
                {RewardType(RewardType::kFirstProp, 2), "20250616#2", 300, 2},
                {RewardType(RewardType::kGold, 300), "20250616#4", 300, 2}};
  int spin = 0;
  // Spin 2 is already marked, so its props are not added. Spin 3 finds the mark of spin 2, which
  // is not its own, and pays 2 props. Spin 4 is marked again, and the gold stays at 300.
  for (const auto& [reward, markedPaid, gold, props] : kCases) {
    const std::string id = "20250616#" + std::to_string(++spin);
    // The mark lies in the group that holds the goods themselves: props in one, gold in the other.
    const char* group = reward.IsProp() ? LevelDataKey::Group : UserDataKey::Group;
    if (*markedPaid) RecordManager::SaveRecord(group, UserDataKey::LotterPrizePaid, markedPaid);
    {
      const RecordManager::WriteTogether together(UserDataKey::Group);
      prize.Owe(reward, id);
    }
    OwedReward::PayAll();
    EXPECT_EQ(user_.GetUserGold(), gold) << spin;
    EXPECT_EQ(user_.GetProps(0), props) << spin;
    EXPECT_EQ(Debt(), "") << spin;
    EXPECT_EQ(RecordManager::GetStringRecord(group, UserDataKey::LotterPrizePaid, ""), id);
  }
  OwedReward::PayAll();
  EXPECT_EQ(user_.GetUserGold(), 300);
}

TEST_F(OwedRewardTest, TheShownRewardPaysTheDebtOnceAndANewDebtPaysTheOldOneFirst) {
  const OwedReward& gift = OwedReward::SignInGift();
  RewardType shown;
  {
    const RecordManager::WriteTogether together(LevelDataKey::Group);
    shown = gift.Owe(RewardType(RewardType::kGold, 100), "20250616");
  }
  EXPECT_EQ(user_.GetUserGold(), 0);
  shown.Credit();
  shown.Credit();
  EXPECT_EQ(user_.GetUserGold(), 100);

  // The prop's debt pushes out the unpaid 200, which is credited at once: 100 + 200 = 300. The
  // prop itself waits for PayAll().
  gift.Owe(RewardType(RewardType::kGold, 200), "20250617");
  gift.Owe(RewardType(RewardType::kFirstProp, 1), "20250618");
  EXPECT_EQ(user_.GetUserGold(), 300);
  EXPECT_EQ(user_.GetProps(0), 0);
  OwedReward::PayAll();
  EXPECT_EQ(user_.GetProps(0), 1);
}

TEST_F(OwedRewardTest, ADamagedDebtIsDroppedWithOneLine) {
  ExpectError("LotterPrizeOwed");
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LotterPrizeOwed, "2|lots|x");
  OwedReward::PayAll();
  EXPECT_EQ(user_.GetUserGold(), 0);
  EXPECT_EQ(Debt(), "");
}

}  // namespace
}  // namespace fp

/*
 * Follows a list of rewards from Owe() or OweOnce(), which stores it, to the credit of each entry,
 * by a window's Credit() or by PayAll() at the next start. Restarts and kills are played by
 * dropping the cache or putting an older record back, and no entry may be paid twice or lost.
 */
#include "framework/ui/owed_rewards.h"

#include "framework/core/record_manager.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "support/engine_test.h"

namespace fp {
namespace {

class OwedRewardsTest : public EngineTest {
 protected:
  struct Held {
    int gold, lives, props, unlimitedMinutes;
    bool operator==(const Held&) const = default;
  };
  Held Holdings() {
    return {user_.GetUserGold(), user_.GetUserLoveCount(), user_.GetProps(0),
            user_.getLoveInfinite() / 60};
  }
  // Drops the records held in memory, so that what follows sees only what was stored.
  static void Restart() { RecordManager::CleanCache(); }
  static void Hold(int gold, int lives) {
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::GoldNumBer, gold);
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LoveCount, lives);
  }
  static std::string OwedList() {
    return RecordManager::GetStringRecord(UserDataKey::Group, UserDataKey::OwedRewards, "");
  }

  UserData& user_ = UserData::Instance();
  const std::vector<RewardType> goods_ = {{RewardType::kGold, 1600},
                                          {RewardType::kLives, 2},
                                          {RewardType::kFirstProp, 1},
                                          {RewardType::kUnlimitedHour, 1}};
  // What Hold(1000, 3) becomes once 1000 gold is spent and the goods are credited: 0 + 1600 gold,
  // 3 + 2 lives, one prop and 60 minutes.
  const Held paid_ = {1600, 5, 1, 60};
};

TEST_F(OwedRewardsTest, AreStoredWithTheirCauseAndEachIsCreditedOnce) {
  Hold(1000, 3);
  // The cost is passed as a callback so that it is stored along with the debt; a restart must not
  // find one without the other.
  const std::vector<RewardType> owed =
      OwedRewards::Owe(goods_, [this] { user_.DelUserGold(1000); });
  Restart();
  EXPECT_EQ(Holdings(), (Held{0, 3, 0, 0})) << "the cause is stored, and nothing credited yet";
  for (const RewardType& entry : owed) {
    entry.Credit();
    entry.Credit();
  }
  EXPECT_EQ(Holdings(), paid_);
  Restart();
  OwedRewards::PayAll();
  EXPECT_EQ(Holdings(), paid_);
  EXPECT_EQ(OwedList(), "");
}

TEST_F(OwedRewardsTest, WhatARunLeftOwedIsPaidAtTheNextStart) {
  Hold(1000, 3);
  const std::vector<RewardType> owed =
      OwedRewards::Owe(goods_, [this] { user_.DelUserGold(1000); });
  owed[0].Credit();
  Restart();
  OwedRewards::PayAll();
  EXPECT_EQ(Holdings(), paid_);
  owed[1].Credit();
  EXPECT_EQ(Holdings(), paid_) << "a window of the last run cannot pay again";
}

TEST_F(OwedRewardsTest, APropCreditedJustBeforeAKillIsNotCreditedAgain) {
  const std::vector<RewardType> owed = OwedRewards::Owe({{RewardType::kFirstProp, 1}});
  const std::string listed = OwedList();
  owed[0].Credit();
  // The props are in another file than the list: the kill came before the list was written.
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::OwedRewards, listed);
  Restart();
  // The restored list still names the prop, so PayAll() has to learn from elsewhere that it was
  // credited.
  OwedRewards::PayAll();
  EXPECT_EQ(user_.GetProps(0), 1);
  EXPECT_EQ(OwedList(), "");
}

TEST_F(OwedRewardsTest, AGrantUnderAnIdIsOwedOnceThoughItsCauseIsStoredAgain) {
  const auto claim = [](const std::string& day) {
    return OwedRewards::OweOnce({{RewardType::kGold, 100}}, "GiftDay", day);
  };
  claim("20250616");
  // A kill kept the cause from its own file: the next start pays, and the cause is stored again.
  Restart();
  OwedRewards::PayAll();
  // Whatever the repeated claim returns, crediting it must add nothing to the 100 already paid.
  for (const RewardType& entry : claim("20250616")) entry.Credit();
  EXPECT_EQ(user_.GetUserGold(), 100);
  for (const RewardType& entry : claim("20250617")) entry.Credit();
  EXPECT_EQ(user_.GetUserGold(), 200) << "the next day's grant is owed";
  EXPECT_EQ(OwedList(), "");
}

TEST_F(OwedRewardsTest, EntriesThatDoNotReadAreDroppedWithALineAndTheRestIsPaid) {
  ExpectError("OwedRewards");
  // The bars part three entries. The first pays 100 gold; the other two have text in place of a
  // number, and a single log line covers both.
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::OwedRewards, "1_2_100|2_lots|3_2_x");
  OwedRewards::PayAll();
  EXPECT_EQ(user_.GetUserGold(), 100);
  EXPECT_EQ(OwedList(), "");
  OwedRewards::PayAll();
  EXPECT_EQ(LogCount("OwedRewards"), 1) << "a list stored again reads whole";
}

}  // namespace
}  // namespace fp

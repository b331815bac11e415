// What the player has paid for, in money or in gold or by a video, is the player's as soon as the
// game has heard of it: the game is killed at moments after each cause, while the goods are still
// on show, and started again on the same records.
#include "framework/player/record_keys.h"
#include "journeys/meta_journey.h"

namespace fp {
namespace {

using State = std::vector<int>;

struct Cause {
  const char* name;
  std::function<void()> before;  // the records that the cause finds
  Strings commands;
  std::function<State()> state;  // what the cause changes, as a restart finds it
  State old, paid;
  bool isChest = false;
};

// Seconds after the cause: as the goods appear, fly and land, and once all is over. At 0 the game
// may not have handled the cause yet.
constexpr const char* kMoments[] = {"0", "0.3", "1", "1.8", "2.5", "3.4", "6"};

class GoodsAfterAKill : public MetaJourney, public ::testing::WithParamInterface<Cause> {};

constexpr int kStart = 1'750'075'200;  // the clock of every run

void Save(const std::string& key, int value) {
  RecordManager::SaveRecord(UserDataKey::Group, key, value);
}
int Saved(const std::string& key) {
  return RecordManager::GetIntRecord(UserDataKey::Group, key, 0);
}

UserData& Player() { return UserData::Instance(); }
int Gold() { return Player().GetUserGold(); }
int Lives() { return Player().GetUserLoveCount(); }
// Whole minutes, since the runs take a few seconds.
int UnlimitedMinutes() {
  const int until = Saved(UserDataKey::LoveInfinite);
  return until == 0 ? 0 : (until - kStart + 30) / 60;
}
int VideosToday() {
  return Saved(UserDataKey::HalfHourFreeLivesVideoCount + Util::GetNowTime_Day());
}

int AllProps() {
  int props = 0;
  for (int prop = 0; prop < UserData::kPropCount; ++prop) props += Player().GetProps(prop);
  return props;
}

void FullLives() { Save(UserDataKey::LoveCount, UserData::iLoveMaxAll); }

const Cause kCauses[] = {
    {"Coins",
     FullLives,
     {"send AndroidManager PaySuccessCallBack flinderpop.coins_099"},
     [] { return State{Gold()}; },
     {0},
     {1000}},
    {"FiveLives",
     FullLives,
     {"send AndroidManager PaySuccessCallBack flinderpop.five_lives"},
     [] { return State{Lives()}; },
     {5},
     {10}},
    {"TwoHoursOfLives",
     FullLives,
     {"send AndroidManager PaySuccessCallBack flinderpop.two_hours"},
     [] { return State{UnlimitedMinutes()}; },
     {0},
     {120}},
    {"StarterBundle",
     FullLives,
     {"send AndroidManager PaySuccessCallBack flinderpop.bundle_199"},
     [] {
       return State{Gold(), Player().GetProps(0), Player().GetProps(3), UnlimitedMinutes()};
     },
     {0, 0, 0, 0},
     {1600, 1, 1, 60}},
    {"PiggyBank",
     [] {
       FullLives();
       Save(UserDataKey::JinZhuGold, 600);
       Save(UserDataKey::GoldNumBer, 1000);
     },
     {"send AndroidManager PaySuccessCallBack flinderpop.piggy_bank"},
     [] {
       return State{Gold(), Player().GetJinZhuGold(), Saved(UserDataKey::UserIsPay)};
     },
     {1000, 600, 0},
     {1600, 0, 1}},
    {"LivesForGold",
     [] {
       Save(UserDataKey::LoveCount, 2);
       Save(UserDataKey::FullLoveTime, kStart + 4000);
       Save(UserDataKey::GoldNumBer, 1000);
     },
     {"tap LoveAdd", "wait 0.5 0.05", "tap LoveObj0/BuyLoveBtn"},
     [] {
       return State{Gold(), Lives()};
     },
     {1000, 2},
     {0, 5}},
    {"BombsForGold",
     [] {
       FullLives();
       Save(UserDataKey::GoldNumBer, 5000);
       for (int prop = 0; prop < UserData::kPropCount; ++prop) {
         RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::SkillOpen(prop), 1);
         RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::SkillOpenNum(prop), 0);
       }
       RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::iNowPassLevelID, 60);
     },
     // With none left, the bomb's button offers them; the second pack is three for 1350.
     {"level 50", "wait 8", "tap BombButton", "wait 1", "tap BuySkillItem1/PayButton"},
     [] {
       return State{Gold(), Player().GetProps(3)};
     },
     {5000, 0},
     {3650, 3}},
    {"HalfHourVideo",
     FullLives,
     {"tap LoveAdd", "wait 0.5 0.05", "tap LoveObj1/BuyLoveBtn"},
     [] {
       return State{VideosToday(), UnlimitedMinutes()};
     },
     {0, 0},
     {1, 30}},
    // The chest that a video opens after a win holds some gold and two props, drawn as it opens.
    {"VideoChest",
     FullLives,
     {"open AdChestWindow", "wait 1", "tap AdChestWindow/m_uiRoot/Dialog/OpenButton"},
     [] {
       return State{Gold() > 0, AllProps()};
     },
     {0, 0},
     {1, 2}},
    // These have kept their goods through a kill all along.
    {"Chest",
     [] {
       FullLives();
       Save(UserDataKey::ChestCount, 5);
     },
     {"tap BoxOpen"},
     [] {
       return State{Saved(UserDataKey::ChestCount), Saved(UserDataKey::ChestGrade), AllProps(),
                    UnlimitedMinutes()};
     },
     {5, 0, 0, 0},
     {0, 1, 4, 60},
     true},
    {"FreeGold",
     FullLives,
     {"tap GoldAdd", "wait 0.5 0.05", "tap WatchVideo"},
     [] { return State{Gold()}; },
     {0},
     {600}},
};

TEST_P(GoodsAfterAKill, AreTheirsAtTheNextStart) {
  const Cause& cause = GetParam();
  for (const std::string moment : kMoments) {
    SCOPED_TRACE("killed " + moment + " s after the cause");
    RecordManager::CleanAllRecord();
    Store(UserDataKey::FirstInGame, 1);
    cause.before();
    Strings commands = {"wait 3 0.05"};
    commands.insert(commands.end(), cause.commands.begin(), cause.commands.end());
    commands.push_back("wait " + moment + " 0.05");
    KillAfter(commands, {"--fake"});
    DriveApart({"wait 1"}, {"--fake"});
    RecordManager::CleanCache();
    // A chest cut short is still there, to reveal the rest at its next opening.
    if (cause.isChest && Saved(UserDataKey::ChestCount) >= 5) {
      DriveApart({"wait 1", "tap BoxOpen", "wait 8 0.05"}, {"--fake"});
      RecordManager::CleanCache();
    }
    if (moment == "0") {
      EXPECT_THAT(cause.state(), ::testing::AnyOf(cause.old, cause.paid));
    } else {
      EXPECT_EQ(cause.state(), cause.paid);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Causes, GoodsAfterAKill, ::testing::ValuesIn(kCauses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fp

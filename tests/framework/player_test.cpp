/*
 * Checks what the player owns and how it is stored: lives and their refill, unlimited lives,
 * props, gold, the passed level and the current chapter. The tests act through UserData and
 * MapData, or write records directly to set up states that play would not reach, and move a
 * virtual clock instead of waiting. Where a damaged record is tested, the cache is cleared after
 * the write so that the next read meets the stored value.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/system/time.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/core/global_event.h"
#include "framework/core/record_manager.h"
#include "framework/core/util.h"
#include "framework/player/chest_progress.h"
#include "framework/player/map_data.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "support/engine_test.h"
#include "support/selected_level.h"

namespace fp {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class PlayerTest : public EngineTest {
 protected:
  // full_in is the number of seconds from now until the lives are full; a negative one lies in the
  // past.
  static void SetLives(int count, int full_in) {
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LoveCount, count);
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FullLoveTime,
                              Util::GetNowTime() + full_in);
  }

  std::vector<int> Props() const {
    std::vector<int> counts;
    for (int i = 0; i < UserData::kPropCount; ++i) counts.push_back(user_.GetProps(i));
    return counts;
  }

  // The members of a group's file, in the order that they were first stored.
  std::vector<std::string> StoredKeys(const std::string& group) const {
    std::ifstream file(TempFolder() + "/data/Record/" + group + ".json");
    // ordered_json keeps the order of the file, where the plain json type would sort the members
    // by name.
    const nlohmann::ordered_json stored = nlohmann::ordered_json::parse(file);
    std::vector<std::string> keys;
    for (auto member = stored.begin(); member != stored.end(); ++member)
      keys.push_back(member.key());
    return keys;
  }

  UserData& user_ = UserData::Instance();
  MapData& map_ = MapData::Instance();
};

// These names are in the files on the players' devices: a change to one loses what it holds.
TEST_F(PlayerTest, ProgressIsStoredUnderTheNamesOnThePlayersDevices) {
  user_.SetUserGold(1000);
  // Starting from the full count, the one life spent below starts the refill clock, which puts
  // FullLoveTime into the file.
  user_.SetLoveCount(UserData::iLoveMaxAll);
  user_.DelLoveCount(1);
  user_.AddLoveInfinite(10, 1);
  user_.AddJinZhuGold(10);
  ChestProgress::CountPass();
  ChestProgress{.count = 5}.Spend();
  user_.SetPassLevel(11);
  user_.OpenProps(11);
  map_.SetNowMapID(2);
  user_.SetWinByLevel(12);
  AudioPlayManager::SaveVolume();

  // The match is exact, so an added name fails just as a changed one does.
  EXPECT_THAT(StoredKeys("UserData"),
              UnorderedElementsAre("GoldNumBer", "LoveCount", "FullLoveTime", "LoveInfinite",
                                   "JinZhuGold", "ChestCount", "ChestGrade"));
  EXPECT_THAT(StoredKeys("LevelData"), UnorderedElementsAre("iNowPassLevelID", "SkillOpen_0",
                                                            "SkillOpenNum_0", "iNowMapID"));
  EXPECT_THAT(StoredKeys("WinData"), UnorderedElementsAre("iWinByLevel12"));
  EXPECT_THAT(StoredKeys("GameSettingData"),
              UnorderedElementsAre("TotleVolume", "MusicVolume", "SFXVolume"));
}

TEST_F(PlayerTest, SpentLivesComeBackOneEveryHalfHour) {
  const auto full_at = [] {
    return RecordManager::GetIntRecord(UserDataKey::Group, UserDataKey::FullLoveTime, 0);
  };
  // The clock starts only once the lives are below the full count.
  SetLives(6, -100);
  user_.DelLoveCount(1);
  EXPECT_EQ(full_at(), Util::GetNowTime() - 100);
  EXPECT_EQ(user_.RefillLives(), std::nullopt);
  // Five lives go and the sixth call finds none, so the count stops at 0 with a whole refill of
  // 1800 seconds ahead.
  for (int i = 0; i < 6; ++i) user_.DelLoveCount(1);
  EXPECT_EQ(user_.RefillLives(), 1800);
  EXPECT_EQ(user_.GetUserLoveCount(), 0);

  // 2000 seconds are one refill and 200 seconds of the next, which leaves 1600.
  Clock::Shift(2000);
  EXPECT_EQ(user_.RefillLives(), 1600);
  EXPECT_EQ(user_.GetUserLoveCount(), 1);

  user_.AddLoveCount(2);
  // Lives that are given do not disturb the refill under way: the next one is still 1600 seconds
  // off.
  EXPECT_EQ(user_.RefillLives(), 1600);
  EXPECT_EQ(user_.GetUserLoveCount(), 3);

  Clock::Shift(86400);
  EXPECT_EQ(user_.RefillLives(), std::nullopt);
  EXPECT_EQ(user_.GetUserLoveCount(), 5);
}

TEST_F(PlayerTest, TheCountFollowsFromTheTimeUntilFull) {
  // More time than the missing lives take is a clock set back: the lives held stay, and the next
  // comes within one refill.
  const struct {
    int held, full_in, lives;
    std::optional<int> next_in;
  } kCases[] = {{3, -1, 5, {}},       {3, 0, 4, 0},        {3, 1, 4, 1},       {3, 1800, 4, 1800},
                {3, 1801, 3, 1},      {0, 4000, 2, 400},   {0, 9000, 0, 1800}, {3, 4000, 3, 1800},
                {0, 90'001, 0, 1800}, {4, 86'400, 4, 1800}};
  // The lives missing from five are full_in / 1800, rounded up: 4000 is two refills and 400
  // seconds, so three are missing, 2 are held and the next comes in 400. At exactly 0 the last
  // life is still due, with no wait; at -1 it has arrived. With 3 held, 4000 seconds would leave
  // only 2, so the 3 stay and the wait is cut to 1800.
  for (const auto& expected : kCases) {
    SetLives(expected.held, expected.full_in);
    EXPECT_EQ(user_.RefillLives(), expected.next_in) << expected.full_in;
    EXPECT_EQ(RecordManager::GetIntRecord(UserDataKey::Group, UserDataKey::LoveCount, -1),
              expected.lives);
  }
}

TEST_F(PlayerTest, UnlimitedLivesAddUpCostNothingAndRunOut) {
  SetLives(0, 9000);
  user_.AddLoveInfinite(10, 1);
  user_.AddLoveInfinite(9, 0.5f);
  EXPECT_EQ(user_.getLoveInfinite(), 3600);
  user_.DelLoveCount(1);
  EXPECT_EQ(user_.RefillLives(), std::nullopt);
  // Five are shown while unlimited lives last, though the stored count was set to 0.
  EXPECT_EQ(user_.GetUserLoveCount(), 5);

  Clock::Shift(3610);
  EXPECT_EQ(user_.getLoveInfinite(), 0);
  user_.RefillLives();
  // The refill ran on meanwhile: 9000 - 3610 = 5390 seconds are left, just under three refills, so
  // three of five lives are missing.
  EXPECT_EQ(user_.GetUserLoveCount(), 2);

  user_.AddLoveInfinite(11, 1);
  // A grant after the end counts from now, not from the old end, so all 7200 seconds are left.
  EXPECT_EQ(user_.getLoveInfinite(), 7200);
}

TEST_F(PlayerTest, ALifeGrantedDuringUnlimitedLivesNeverLowersTheCount) {
  // The new life goes on top of the full five or of the held count, whichever is more: 2 becomes 5
  // + 1, and 9 becomes 9 + 1.
  for (const auto& [held, after] : {std::pair(2, 6), std::pair(9, 10)}) {
    SetLives(held, 0);
    user_.AddLoveInfinite(10, 1);
    user_.AddLoveCount(1);
    Clock::Shift(1800);
    user_.getLoveInfinite();
    EXPECT_EQ(user_.GetUserLoveCount(), after);
  }
}

TEST_F(PlayerTest, PropsAreGivenOnceAndBoostersAreFreeInTheirLesson) {
  user_.OpenProps(12);
  user_.OpenProps(16);
  EXPECT_THAT(Props(), ElementsAre(3, 3, 3, 0, 0, 0));
  // Level 13 is the lesson of prop 1. Both calls succeed, but only prop 0 is charged, as the 2 and
  // the 3 at the end of the test show.
  SelectLevel(13);
  EXPECT_TRUE(user_.DelProps(0));
  EXPECT_TRUE(user_.DelProps(1));
  EXPECT_FALSE(user_.DelProps(4)) << "none is left to take";

  user_.SetPassLevel(19);
  // Gives the props that level 19 has opened and that were not given yet; the first three keep
  // their counts.
  user_.InitUserData();
  SelectLevel(18);
  user_.DelProps(3);
  EXPECT_THAT(Props(), ElementsAre(2, 3, 3, 2, 3, 3));
}

TEST_F(PlayerTest, GoldIsAnnouncedAndThePiggyBankIsCapped) {
  std::vector<int> shown;
  GlobalEvent::AddEvent(GameEventEnum::UIFlushChane, [&] { shown.push_back(user_.GetUserGold()); });
  user_.AddUserGold(600);
  user_.DelUserGold(250);
  user_.AddJinZhuGold(500);
  user_.AddJinZhuGold(500);
  // Only the two changes of gold are announced, and the piggy bank's 500 + 500 is cut to 600.
  EXPECT_THAT(shown, ElementsAre(600, 350));
  EXPECT_EQ(user_.GetJinZhuGold(), 600);
}

TEST_F(PlayerTest, AFortuneNeverTurnsIntoADebt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // One below the largest int, so that a plain sum with the next 600 would overflow.
  user_.AddUserGold(kMost - 1);
  user_.AddUserGold(600);
  EXPECT_EQ(user_.GetUserGold(), kMost);
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LoveInfinite, kMost - 1);
  user_.AddLoveInfinite(9, 1);
  EXPECT_GT(user_.getLoveInfinite(), 0);
}

TEST_F(PlayerTest, AFigureBeyondAnyPlayReadsAsAbsent) {
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  for (const char* key :
       {"LevelStar_3", "ChestCount", "ChestGrade", "FirstWinGoldOwed", "JinZhuBought",
        "FullLoveTime", "LoveInfinite", "GoldNumBer", "SkillOpenNum_1"}) {
    ExpectError(std::string("The record ") + key + " holds");
  }
  user_.SetPassLevel(5);
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::LevelStar(2), 3);
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::LevelStar(3), kLeast);
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ChestCount, -2'147'483'638);
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ChestGrade, kMost);
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstWinGoldLevel, 4);
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstWinGoldOwed, kMost);
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::JinZhuGold, 500);
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::JinZhuBought, -1);
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LoveCount, 3);
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::GoldNumBer, -5);
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::SkillOpenNum(1), -1);
  // The time is passed as text in an Int field, because it does not fit into a 32-bit int.
  const auto saveTime = [](const char* key, int64_t time) {
    RecordManager::SaveRecord(UserDataKey::Group, key,
                              SingleField(FieldType::Int, std::to_string(time), ""));
  };
  saveTime(UserDataKey::FullLoveTime, std::numeric_limits<int64_t>::min());
  RecordManager::CleanCache();

  EXPECT_EQ(map_.GetLevelStar(2), 3);
  EXPECT_EQ(map_.GetLevelStar(3), 0);
  EXPECT_EQ(ChestProgress::Load().count, 0);
  EXPECT_EQ(ChestProgress::Load().Goal(), 5);
  EXPECT_EQ(user_.GetProps(1), 0) << "a count of goods is never below zero";
  user_.SettleFirstWinGold();
  EXPECT_EQ(user_.GetUserGold(), 0);
  // The bank holds 500, but its mark of purchase is -1, which reads as absent, so nothing is paid
  // out.
  user_.SettlePiggyBank();
  EXPECT_EQ(user_.GetUserGold(), 0) << "a piggy bank that was never bought was paid";

  // Times past any clock read as never set: no refill under way, and no unlimited lives.
  EXPECT_EQ(user_.RefillLives(), std::nullopt);
  EXPECT_EQ(user_.GetUserLoveCount(), UserData::iLoveMaxAll);
  saveTime(UserDataKey::LoveInfinite, std::numeric_limits<int64_t>::max());
  RecordManager::CleanCache();
  EXPECT_EQ(user_.getLoveInfinite(), 0);

  // A debt is never more than a first win can owe.
  user_.OweFirstWinGold(4, kMost);
  // The gold is still 0 here, so the total shows the debt as it was capped.
  user_.SettleFirstWinGold();
  EXPECT_EQ(user_.GetUserGold(), UserData::kMostFirstWinGold);
}

TEST_F(PlayerTest, ALostPassedLevelIsFoundAgainFromTheStars) {
  EXPECT_EQ(user_.GetPassLevel(), 0);
  for (int level = 1; level <= 15; ++level) {
    // Levels 4, 8 and 12 get 0 stars and level 15 gets 3, so the search has to find the highest
    // level with stars and not stop at a gap.
    RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::LevelStar(level), level % 4);
  }
  // 1101 is one past the last level, so it is refused like the negative number and the text.
  for (const SingleField& damaged : {SingleField(std::numeric_limits<int>::max()), SingleField(-3),
                                     SingleField(1101), SingleField("x")}) {
    ExpectError("The record iNowPassLevelID holds \"" + damaged.m_content);
    RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::iNowPassLevelID, damaged);
    RecordManager::CleanCache();
    EXPECT_EQ(user_.GetPassLevel(), 15) << damaged.m_content;
    EXPECT_EQ(map_.GetLevelStar(15), 3);
    // The second read comes from the file again, which shows that the recovered 15 was written
    // back.
    RecordManager::CleanCache();
    EXPECT_EQ(user_.GetPassLevel(), 15) << "stored again";
  }
  // A level that has no stars yet is passed as ever.
  user_.AddPassLevel();
  EXPECT_EQ(user_.GetPassLevel(), 16);
}

TEST_F(PlayerTest, ADamagedFirstLaunchFlagStartsOnlyANewPlayerAgain) {
  ExpectError("The record FirstInGame holds");
  const auto damage_flag = [] {
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstInGame, "y");
    RecordManager::CleanCache();
  };
  EXPECT_TRUE(user_.IsFirstLaunch());
  damage_flag();
  EXPECT_TRUE(user_.IsFirstLaunch());

  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstInGame, 1);
  EXPECT_FALSE(user_.IsFirstLaunch());
  // Either sign of progress is enough by itself, so the records are wiped before each. The damaged
  // flag is then also set back to 1.
  for (const auto& progress : std::vector<std::function<void()>>{
           [this] { user_.SetLoveCount(9); }, [this] { user_.SetPassLevel(3); }}) {
    RecordManager::CleanAllRecord();
    progress();
    damage_flag();
    EXPECT_FALSE(user_.IsFirstLaunch());
    EXPECT_EQ(RecordManager::GetIntRecord(UserDataKey::Group, UserDataKey::FirstInGame, 0), 1);
  }
}

TEST_F(PlayerTest, TheCurrentChapterIsThatOfTheNextLevel) {
  // Chapters count from 0: after 4 passed levels the next is still in chapter 0, after 5 it is in
  // chapter 1. The pair with 1064 has to stay last, as the checks below start from chapter 32 and
  // need 1064 as the passed level.
  for (const auto& [passed, chapter] :
       {std::pair(0, 0), {4, 0}, {5, 1}, {30, 3}, {85, 5}, {1099, 5}, {1100, 33}, {1064, 32}}) {
    user_.SetPassLevel(passed);
    map_.InitMapData();
    EXPECT_EQ(map_.iNowMapID, chapter) << passed;
  }
  for (const auto& [selected, chapter] : {std::pair(7, 32), {1065, 32}, {1066, 33}, {1101, 33}}) {
    // An early level does not lead back: selecting 7 leaves chapter 32 in place.
    SelectLevel(selected);
    map_.GoNextMap();
    EXPECT_EQ(map_.iNowMapID, chapter) << selected;
  }
  EXPECT_THROW(map_.GetMapForLevelID(0), std::exception);

  for (const int level : {1064, 1065}) {
    RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::LevelStar(level), 2);
  }
  EXPECT_EQ(map_.GetLevelStar(1064), 2);
  // Its 2 stars are stored, but they do not count beyond the passed level, 1064.
  EXPECT_EQ(map_.GetLevelStar(1065), 0);
}

TEST_F(PlayerTest, TimesAndCountdownsAsTexts) {
  Clock::SetVirtual(1'741'183'628.5);  // 5 March 2025, 14:07:08.5
  EXPECT_EQ(Util::GetTimeStamp(), "1741183628");
  EXPECT_EQ(Util::GetNowTime2(), "202503051407");
  EXPECT_EQ(Util::GetNowTime_Hours(), "14_07_08");
  // Minutes, seconds and milliseconds run together as digits: 7, 08 and 500.
  EXPECT_EQ(Util::GetNowTime_FF(), 708'500);
  Clock::Shift(1);
  // The clock stands at a half second again, 1741183629.5, and is rounded up here, where
  // GetTimeStamp() cut the half off.
  EXPECT_EQ(Util::GetNowTime(), 1'741'183'630);
  Clock::SetVirtual(2'200'000'000);  // past the 32-bit seconds of 2038
  EXPECT_EQ(Util::GetTimeStamp(), "2200000000");

  EXPECT_EQ(Util::CountdownText(400), "06:40");
  // An exact hour still reads as minutes. The longer form shows hours, which do not wrap after a
  // day: 90061 seconds are 25 hours and 61 seconds.
  EXPECT_EQ(Util::CountdownText(3600), "60:00");
  EXPECT_EQ(Util::CountdownText(7207), "02:00:07");
  EXPECT_EQ(Util::CountdownText(-3), "00:00");
  EXPECT_EQ(Util::CountdownText(90'061, Util::Countdown::Hours), "25:01:01");
}

}  // namespace
}  // namespace fp

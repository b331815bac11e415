// The start-up sequence, from the host's first message to level 1 or the map.

#include "app/app.h"
#include "app/startup/main_scene.h"
#include "app/startup/manager_creator.h"
#include "engine/scene/template.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "framework/core/record_manager.h"
#include "framework/player/map_data.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/startup/game_entry.h"
#include "journeys/journey.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/player_prefs_manager.h"
#include "platform/host/tambrel_system.h"

namespace fp {
namespace {

using Environment = TambrelAppEnvironment;

// One way to start the game, with the country and the fake flag that must come of it.
struct Launch {
  Strings options;
  std::string country;
  bool fake = false;
};

class FirstLaunch : public Journey, public ::testing::WithParamInterface<Launch> {};

TEST_P(FirstLaunch, LogsInAndGoesStraightIntoLevelOne) {
  Start(GetParam().options);
  // The splash must be up as soon as the start returns, and gone two seconds later.
  EXPECT_TRUE(Sees("splash_bg/Title"));
  Do("wait 2");
  EXPECT_FALSE(Sees("splash_bg/Title"));
  EXPECT_EQ(Scene(), "GameScene");
  EXPECT_EQ(Do("board")["level"], 1);
  EXPECT_EQ(RecordManager::GetIntRecord(UserDataKey::Group, UserDataKey::LoveCount, 0), 4)
      << "the level took one";

  EXPECT_EQ(Environment::GetRealCountry(), GetParam().country);
  EXPECT_EQ(GameEntry::IsEnglish(), GetParam().country != "cn");
  EXPECT_EQ(Environment::isFake, GetParam().fake);
  // Asserted, so that the search of the log below runs only when there is a token to look for.
  // Counts cannot be negative, so a sum of 0 means that neither secret was logged.
  ASSERT_NE(Environment::token, "");
  EXPECT_EQ(LogCount(Environment::token) + LogCount(Environment::macKey), 0);
}

// Without a country option the game takes "us", but in the editor "cn". Only the fake option sets
// the fake flag.
INSTANTIATE_TEST_SUITE_P(Everywhere, FirstLaunch,
                         ::testing::Values(Launch{{}, "us"}, Launch{{"--country", "in"}, "in"},
                                           Launch{{"--country", "cn"}, "cn"},
                                           Launch{{"--fake"}, "us", true},
                                           Launch{{"--editor"}, "cn"}));

using Startup = Journey;

TEST_F(Startup, ALaterLaunchOpensTheMapAndKeepsTheFirstTimes) {
  // The first launch happens apart, with its clock at 1700000000. The start below is then the
  // later one, and must keep that time although its own clock differs.
  DriveApart({"wait 1"}, {"--now", "1700000000"});
  Start();
  Do("wait 3");
  EXPECT_EQ(Scene(), "MainScene");
  EXPECT_TRUE(IsOpen("TopUIWindow"));
  EXPECT_EQ(RecordManager::GetIntRecord(UserDataKey::Group, UserDataKey::RegTime, 0),
            1'700'000'000);
  EXPECT_EQ(PlayerPrefsManager::GetData(TAMBRELPLAYERPRFEFTYPE::FIRSTLOGINTIME), 1'700'000'000);
}

TEST_F(Startup, ADamagedFlagOrPassedLevelCostsAVeteranNothing) {
  ExpectError("The record FirstInGame holds");
  ExpectError("The record iNowPassLevelID holds");
  DriveApart({"wait 1"});
  // Emptied before the writes, so that they build on what the run apart stored, and again after
  // them, so that the start has to read the damaged values from the store.
  RecordManager::CleanCache();
  UserData::Instance().SetLoveCount(9);
  // Fifteen levels with stars stand against a passed level of -4, so the 15 expected below can
  // only come from the stars.
  for (int level = 1; level <= 15; ++level) {
    RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::LevelStar(level), 2);
  }
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstInGame, "{");
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::iNowPassLevelID, -4);
  RecordManager::CleanCache();

  Start();
  Do("wait 3");
  EXPECT_EQ(Scene(), "MainScene");
  // Nine is more than a new player gets, so a start that took the veteran for a new player would
  // show here.
  EXPECT_EQ(UserData::Instance().GetUserLoveCount(), 9);
  EXPECT_EQ(UserData::Instance().GetPassLevel(), 15);
  EXPECT_EQ(MapData::Instance().iNowMapID, 2) << "the chapter of level 16";
}

TEST_F(Startup, TheGameIsSetUpOnceHoweverOftenTheHostOrTheFirstSceneComesAgain) {
  Start({"--fake"});
  Do("wait 2");
  // The second message does change the country, but the language was settled by the first one, so
  // the game stays English.
  Do(R"(send TambrelSystem NativeSetUserInfo {"environment":{"isOversea":false}})");
  GameEntry::ChangeScene(GameEntry::MainScene);
  Do("wait 2");
  EXPECT_TRUE(IsOpen("TopUIWindow"));
  EXPECT_EQ(Environment::country, "cn");
  EXPECT_TRUE(GameEntry::IsEnglish());
  EXPECT_EQ(GameObject::Root().GetAllInChildren<GameEntry>().size(), 1u);
  EXPECT_EQ(GameObject::Root().GetAllInChildren<TambrelSystem>().size(), 1u);
  EXPECT_EQ(GameObject::Root().GetAllInChildren<MainScene>().size(), 1u);

  EXPECT_EQ(Do("back")["quit"], true);
}

TEST_F(Startup, TheBootstrapScenesWipeTakesTheRecordsAndLeavesThePreferences) {
  DriveApart({"wait 1"}, {"--now", "1700000000"});
  // Builds the bootstrap scene by hand in place of the usual start. The flag has to be set before
  // the first frames run, since the wipe happens in them.
  Device::platform = RuntimePlatform::Editor;
  App::Install();
  ManagerCreator::InitializeBeforeSceneLoad();
  GameObject::Create("InitScene").Add<InitScene>().clearAllSaveData = true;
  RunFor(3);
  EXPECT_EQ(Scenes::Current(), "GameScene");
  // The registration time is this run's own, so the old record was wiped and written anew, while
  // the preference still holds the time of the run apart. The wiped player also counts as new,
  // hence the level and not the map.
  EXPECT_EQ(RecordManager::GetIntRecord(UserDataKey::Group, UserDataKey::RegTime, 0), kStartTime);
  EXPECT_EQ(PlayerPrefsManager::GetData(TAMBRELPLAYERPRFEFTYPE::FIRSTLOGINTIME), 1'700'000'000);
}

TEST_F(Startup, ARuinedLedgerDoesNotKeepThePlayerOut) {
  ExpectError("The local platform did not start");
  // 4096 letters lack the header of an SQLite file, so the ledger cannot be opened as a database.
  // The game must still reach the first level, only without a token.
  Files::Replace(TempFolder() + "/data/Platform/ledger.sqlite", std::string(4096, 'x'));
  Start();
  Do("wait 2");
  EXPECT_EQ(Scene(), "GameScene");
  EXPECT_EQ(Environment::token, "");
}

}  // namespace
}  // namespace fp

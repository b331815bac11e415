#include "board/flying_cloud_scr.h"
#include "engine/animation/skeleton.h"
#include "engine/render/stage.h"
#include "engine/system/device.h"
#include "engine/system/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/util.h"
#include "framework/player/map_data.h"
#include "framework/player/record_keys.h"
#include "framework/player/user_data.h"
#include "framework/startup/game_entry.h"
#include "journeys/map_journey.h"
#include "meta/map/level_map_manage.h"
#include "meta/map/level_scene.h"

namespace fp {
namespace {

GameObject& ButtonOf(int level) { return *LevelMapManage::Instance->lstLevelBt.at(level - 1); }

// One letter a shown star: Y for a won one, g for a grey one.
std::string StarsOf(int level) {
  std::string stars;
  for (const char* name : {"star1", "star2", "star3"}) {
    const GameObject& star = *ButtonOf(level).FindChild(name);
    if (!star.IsActive()) continue;
    stars += star.Get<Image>()->sprite == LevelMapManage::Instance->srStarYellow ? 'Y' : 'g';
  }
  return stars;
}

class MapOpening : public MapJourney, public ::testing::WithParamInterface<int> {};

TEST_P(MapOpening, ShowsTheNextLevelUnderTheWitch) {
  const int passed = GetParam(), next = std::min(passed + 1, MapData::iMaxLevelID);
  StartOnMap(passed);

  EXPECT_TRUE(CanTap(fmt::format("Level{}/node", next)));
  const Vec2 button = Stage::ScreenPosition(ButtonOf(next));
  if (passed > 0) {
    EXPECT_NEAR(button.y, 500, 1);
  }
  const Vec2 witch = Stage::ScreenPosition(*LevelScene::Instance->LevelAvatar);
  EXPECT_NEAR(witch.x, button.x, 1);
  EXPECT_NEAR(witch.y, button.y + 61, 7) << "it floats from 55 to 67 above";
}

INSTANTIATE_TEST_SUITE_P(Passed, MapOpening, ::testing::Values(0, 47, 1100));

TEST_F(MapJourney, PassedLevelsShowTheirStarsAndLaterOnesAreLocked) {
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::LevelStar(3), 3);
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::LevelStar(4), 1);
  StartOnMap(4);

  EXPECT_EQ(StarsOf(3), "YYY");
  EXPECT_EQ(StarsOf(4), "Ygg");
  EXPECT_EQ(StarsOf(5), "");
  EXPECT_TRUE(CanTap("Level4/node"));
  EXPECT_TRUE(Sees("Level6/node"));
  EXPECT_FALSE(CanTap("Level6/node"));
}

TEST_F(MapJourney, ScrollsByADragThatStartsOnALevelAndByTheWheel) {
  StartOnMap(47);
  const int x = static_cast<int>(Stage::ScreenPosition(ButtonOf(48)).x);
  for (const int y : {780, 820, 900, 1000}) Do(fmt::format("down {} {}", x, y));
  Do(fmt::format("up {} 1000", x));
  Do("wait 3");

  EXPECT_LT(Stage::ScreenPosition(ButtonOf(48)).y, 340);
  EXPECT_FALSE(IsOpen("PlayWindow"));

  const float dragged = Stage::ScreenPosition(ButtonOf(48)).y;
  Input::FeedWheel(-3);
  Do("wait 1");
  EXPECT_GT(Stage::ScreenPosition(ButtonOf(48)).y, dragged + 100);
}

TEST_F(MapJourney, HighCloudsAreInSightAtOnceAndStayThereWhileTheLandScrollsBeneath) {
  StartOnMap(47);
  const auto clouds = LevelScene::Instance->ScrollView->GetAllInChildren<FlyingCloudScr>();
  ASSERT_FALSE(clouds.empty());
  const auto heights = [&] {
    std::vector<float> seen;
    for (const auto& cloud : clouds) {
      const Rect place = Stage::ScreenRect(cloud->gameObject());
      if (place.Overlaps({{0, 0}, Screen::Size()})) seen.push_back(place.Center().y);
    }
    return seen;
  };
  const std::vector<float> before = heights();
  EXPECT_GE(before.size(), 2);

  const float button = Stage::ScreenPosition(ButtonOf(48)).y;
  for (const int y : {500, 600, 700}) Do(fmt::format("down 360 {}", y));
  Do("up 360 700");
  ASSERT_GT(std::abs(Stage::ScreenPosition(ButtonOf(48)).y - button), 100);
  const std::vector<float> after = heights();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], before[i], 1);
}

TEST_F(MapJourney, TheMapSceneOpenedOnWipedRecordsStartsThePlayerAfresh) {
  StartOnMap(47);
  RecordManager::CleanAllRecord();
  GameEntry::ChangeScene(GameEntry::LevelScene);
  Do("wait 4");

  EXPECT_EQ(Scene(), "LevelScene");
  EXPECT_EQ(TextOf("GoldObj"), "1000");
  EXPECT_EQ(TextOf("LoveText"), "5");
  EXPECT_TRUE(ButtonOf(1).GetInChildren<Button>()->IsEnabled());
  EXPECT_FALSE(ButtonOf(2).GetInChildren<Button>()->IsEnabled());
}

struct DecorationCase {
  Strings options;
  int decorations;
};

class MapDecorations : public MapJourney, public ::testing::WithParamInterface<DecorationCase> {};

TEST_P(MapDecorations, StandOverEveryThirdLevelWhereCashIsOnOffer) {
  StartOnMap(0, GetParam().options);
  EXPECT_EQ(LevelMapManage::Instance->levelButtons->ChildCount() - MapData::iMaxLevelID,
            GetParam().decorations);
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, MapDecorations,
    ::testing::Values(DecorationCase{{}, 366}, DecorationCase{{"--fake"}, 0},
                      DecorationCase{{"--switch", "remote_home_level_entrance_decoration=0"}, 0},
                      DecorationCase{{"--editor"}, 366}));

TEST_F(MapJourney, TheChestFillsTowardsItsGradesGoal) {
  StartOnMap();
  const struct {
    int grade, count;
    const char* progress;  // none when the chest is ready
  } kCases[] = {{0, 4, "4/5"}, {0, 5, nullptr}, {1, 5, "5/10"}, {7, 14, "14/15"}, {7, 20, nullptr}};
  for (const auto& [grade, count, progress] : kCases) {
    SCOPED_TRACE(fmt::format("grade {}, count {}", grade, count));
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ChestGrade, grade);
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::ChestCount, count);
    UserData::Instance().AddUserGold(1);
    EXPECT_EQ(CanTap("BoxOpen"), !progress);
    EXPECT_EQ(Sees("BoxClose/Count") ? TextOf("BoxClose/Count") : "", progress ? progress : "");
  }
}

TEST_F(MapJourney, TheWheelRestsForFiveMinutesAndTheSignInCallsAgainAfterMidnight) {
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::iSignOK + Util::GetNowTime_Day(), 1);
  StartOnMap();
  const LevelScene& map = *LevelScene::Instance;
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LotterLastTime,
                            Util::GetNowTime() - 299);
  Step();
  EXPECT_EQ(TextOf("LotterTime"), "00:01");
  EXPECT_FALSE(Sees("SignHongdian"));

  Do("wait 1");
  EXPECT_FALSE(Sees("LotterTime"));
  EXPECT_EQ(map.LotterBtnObj->Get<Skeleton>()->Current(), "zhuandong");

  Do("clock 86400");
  Step();
  EXPECT_TRUE(Sees("SignHongdian"));
  EXPECT_EQ(map.SignBtnObj->Get<Skeleton>()->Current(), "baidong");
}

TEST_F(MapJourney, LeavingTheMapAsItsMusicComesInPlaysOnlyTheLevelsMusic) {
  RecordManager::SaveRecord("UserData", "FirstInGame", 1);
  // At first the map's music waits for the title music to fade out; a little later it has begun.
  for (const auto& [frames, mapMusicBegun] : {std::pair{6, false}, {30, true}}) {
    SCOPED_TRACE(frames);
    const std::vector<Json> answers =
        DriveApart({fmt::format("wait {}", frames / 60.0), "calls", "level 5", "wait 3", "calls"});
    const Strings before = answers[1]["sounds"], after = answers[4]["sounds"];
    ASSERT_EQ(std::ranges::count(before, "bg_music_map"), mapMusicBegun ? 1 : 0);
    EXPECT_THAT(after, ::testing::ElementsAre("bg_music_main"));
  }
}

TEST_F(MapJourney, TheFingerBringsItsLevelIntoView) {
  StartOnMap(4);
  LevelScene& map = *LevelScene::Instance;
  EXPECT_FALSE(Sees("finger"));
  for (const auto& [isBox, level] : {std::pair{true, 6}, {false, 5}}) {
    map.ScrollRect->SetNormalizedPosition({0, 0.5f});
    map.GuideFinger(isBox);
    Step();
    const Vec2 finger = Stage::ScreenPosition(*LevelScene::FindGuideFinger());
    EXPECT_LT(Distance(finger, Stage::ScreenPosition(ButtonOf(level))), 1);
    EXPECT_NEAR(finger.y, 500, 1);
  }

  UserData::Instance().SetPassLevel(1100);
  EXPECT_EQ(&map.getCurrentLevelObject(), &ButtonOf(1100));
}

}  // namespace
}  // namespace fp

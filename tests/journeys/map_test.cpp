/*
 * Plays the map scene and checks what a player sees on it: which levels are open, where buttons,
 * boards, clouds and the witch stand, and what the chest, wheel and sign-in show. Most tests save
 * records first, then start the game with StartOnMap, and after that read the screen or the live
 * scene objects. The geometry helpers turn a sprite's opaque pixels into a convex outline, carry
 * it to screen coordinates and test it for overlap with the box of a text.
 */
#include <limits>

#include "board/flying_cloud_scr.h"
#include "drive/sight.h"
#include "engine/animation/skeleton.h"
#include "engine/render/picture.h"
#include "engine/render/stage.h"
#include "engine/system/device.h"
#include "engine/system/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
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

// Levels count from 1 and the list from 0. The map has to be open, and a level outside the list
// throws.
GameObject& ButtonOf(int level) { return *LevelMapManage::Instance->lstLevelBt.at(level - 1); }

// One letter a shown star: Y for a won one, g for a grey one.
std::string StarsOf(int level) {
  std::string stars;
  for (const char* name : {"star1", "star2", "star3"}) {
    const GameObject& star = *ButtonOf(level).FindChild(name);
    // A level that has not been passed shows no stars and so gives an empty string, while a passed
    // one with a single star gives "Ygg".
    if (!star.IsActive()) continue;
    stars += star.Get<Image>()->sprite == LevelMapManage::Instance->srStarYellow ? 'Y' : 'g';
  }
  return stars;
}

class MapOpening : public MapJourney, public ::testing::WithParamInterface<int> {};

TEST_P(MapOpening, ShowsTheNextLevelUnderTheWitch) {
  // With 47 levels passed the next is 48; a player who has passed the last level stays on it.
  const int passed = GetParam(), next = std::min(passed + 1, MapData::iMaxLevelID);
  StartOnMap(passed);

  EXPECT_TRUE(CanTap(fmt::format("Level{}/node", next)));
  const Vec2 button = Stage::ScreenPosition(ButtonOf(next));
  if (passed > 0) {
    EXPECT_NEAR(button.y, 500, 1);
  }
  // It leans over the button by its rotation, and floats straight up from 55 to 67 away.
  const GameObject& avatar = *LevelScene::Instance->LevelAvatar;
  // The 90 turns the rotation into the direction of the witch's upper side: at rotation 0 she is
  // expected straight above the button.
  const Vec2 witch = Stage::ScreenPosition(avatar), towards = Direction(avatar.Rotation() + 90);
  EXPECT_NEAR(witch.x, button.x + 55 * towards.x, 1);
  // Adding 6 and allowing 6 either way covers the whole float: at rotation 0, from 55 to 67 above
  // the button.
  EXPECT_NEAR(witch.y, button.y + 55 * towards.y + 6, 6);
}

INSTANTIATE_TEST_SUITE_P(Passed, MapOpening, ::testing::Values(0, 47, 1100));

// The bar, and the tab of lives and gold that hangs from it, cover the top of the map. At the
// opening of a player who has won level 1 the boards of the first two chapters, the next level and
// level 7 beyond the second board stand whole between the tab and the bottom of the screen.
class MapTopEdge : public MapJourney, public ::testing::WithParamInterface<const char*> {};

TEST_P(MapTopEdge, LeavesTheChapterBoardsAndTheNearLevelsWhole) {
  StartOnMap(1, {"--size", GetParam()});
  const std::optional<drive::Seen> tab = drive::FindOnScreen("TopUIWindow/m_uiRoot/Tab");
  ASSERT_TRUE(tab);
  const float edge = tab->rect.min.y;  // y grows upwards
  // Whole means clear of the tab's lower edge and of the bottom of the screen. The least height
  // keeps a collapsed or tiny rectangle from passing.
  const auto isWhole = [&](const drive::Seen& seen) {
    return seen.rect.max.y <= edge && seen.rect.min.y >= 0 && seen.rect.Size().y > 50;
  };
  int boards = 0;
  for (const drive::Seen& seen : drive::SeeScreen()) {
    if (!seen.path.ends_with("/Signboard")) continue;
    ++boards;
    EXPECT_TRUE(isWhole(seen)) << seen.path << " " << seen.rect.min.y << " " << seen.rect.max.y;
  }
  // Without this count, a screen that shows no board at all would pass the loop.
  EXPECT_EQ(boards, 2);
  for (const char* level : {"Level2/node", "Level7/node"}) {
    const std::optional<drive::Seen> button = drive::FindOnScreen(level);
    ASSERT_TRUE(button) << level;
    EXPECT_TRUE(isWhole(*button)) << level;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapTopEdge, ::testing::Values("720x1280", "1080x2340", "768x1024"));

using Outline = std::vector<Vec2>;

// Convex shapes overlap unless a line along a side of one of them keeps them apart.
bool Overlap(const Outline& a, const Outline& b) {
  const auto span = [](const Outline& shape, Vec2 axis) {
    // The range starts inside out, so that the first corner sets both ends.
    std::pair<float, float> span{HUGE_VALF, -HUGE_VALF};
    for (const Vec2& corner : shape) {
      const float along = corner.x * axis.x + corner.y * axis.y;
      span = {std::min(span.first, along), std::max(span.second, along)};
    }
    return span;
  };
  for (const Outline* sides : {&a, &b}) {
    for (size_t i = 0; i < sides->size(); ++i) {
      // The axis is the side turned by a right angle. Projected on it, the shapes are apart if
      // their ranges do not cross. The sides of both shapes have to be tried, since the separating
      // line may lie along a side of either.
      const Vec2 edge = (*sides)[(i + 1) % sides->size()] - (*sides)[i];
      const auto [lowA, highA] = span(a, {-edge.y, edge.x});
      const auto [lowB, highB] = span(b, {-edge.y, edge.x});
      // Shapes that merely touch count as apart: ranges 0 to 1 and 1 to 2 do not overlap.
      if (highA <= lowB || highB <= lowA) return false;
    }
  }
  return true;
}

// The convex hull of the pixels of an image's sprite that are at least half opaque, in the
// coordinates of its object.
Outline OpaqueOutline(const Image& image) {
  const Sprite::Data& sprite = *image.sprite.operator->();
  const Picture page = Picture::ReadPage(sprite.texture->file);
  const Rect local = image.gameObject().LocalRect();
  // The sprite is a part of a larger page, and its uv are fractions of that page: 0.25 on a page
  // 1024 wide is pixel 256.
  const int left = std::lround(sprite.uv.min.x * page.width);
  const int top = std::lround(sprite.uv.min.y * page.height);
  const int width = std::lround(sprite.uv.Size().x * page.width);
  const int height = std::lround(sprite.uv.Size().y * page.height);
  std::vector<Vec2> opaque;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Four bytes a pixel, row by row, with the opacity in the fourth.
      if (page.rgba[4 * ((top + y) * page.width + left + x) + 3] < 128) continue;
      // All four corners of a pixel are taken, not its centre, so that the hull encloses the pixel
      // entirely.
      for (const Vec2& corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        const Vec2 pixel{(x + corner.x) / width, (y + corner.y) / height};
        // Rows count downwards from the top of the picture while local y grows upwards, so row 0
        // lands on the rectangle's max.y.
        opaque.push_back(
            {Lerp(local.min.x, local.max.x, pixel.x), Lerp(local.max.y, local.min.y, pixel.y)});
      }
    }
  }
  // The hull is built by a monotone chain, which needs the points in order of x, then y.
  std::ranges::sort(opaque, {}, [](Vec2 point) { return std::pair{point.x, point.y}; });
  const auto turnsLeft = [](Vec2 a, Vec2 b, Vec2 c) {
    // Positive only for a real left turn, so points along a straight side and the repeated corners
    // of neighbouring pixels drop out.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
  };
  Outline hull;
  // The first pass, from left to right, gives the lower side; the second, over the reversed
  // points, gives the upper side. The base keeps the second pass from removing points of the
  // first.
  for (int pass = 0; pass < 2; ++pass) {
    const size_t base = hull.size();
    for (const Vec2& point : opaque) {
      while (hull.size() >= base + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point))
        hull.pop_back();
      hull.push_back(point);
    }
    // The last point of each pass is the first of the other, and would otherwise be in the hull
    // twice.
    hull.pop_back();
    std::ranges::reverse(opaque);
  }
  return hull;
}

// Each point goes through the object's full transform, so a leaning object keeps its lean, which
// an upright screen rectangle would lose.
Outline OnScreen(const GameObject& object, const Outline& local) {
  const Affine toScreen = Stage::WorldToScreen(object) * object.ToWorld();
  Outline screen;
  for (const Vec2& point : local) screen.push_back(toScreen * point);
  return screen;
}

// The corners go round the rectangle in order, because Overlap takes each pair of neighbours for a
// side.
Outline Corners(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

class WitchPin : public MapJourney, public ::testing::WithParamInterface<const char*> {};

// Over each level in turn, and at the top and the bottom of its float.
TEST_P(WitchPin, CoversNoOtherLevelsNumberOnAnyStretchOfTheMap) {
  constexpr float kFloat = 12;    // canvas units above where it is put
  constexpr int kNeighbours = 6;  // further along the road, levels are far away
  StartOnMap(0, {"--size", GetParam()});
  LevelScene& map = *LevelScene::Instance;
  GameObject& pin = *map.LevelAvatar;
  // The page is read once, in the object's own coordinates; each position afterwards only needs a
  // new transform.
  const Outline outline = OpaqueOutline(*pin.Get<Image>());
  // A plain rectangle has four corners, so this makes sure that a real shape was found.
  ASSERT_GT(outline.size(), 8);
  std::vector<std::string> covered;
  for (int level = 1; level <= MapData::iMaxLevelID; ++level) {
    // Moves the witch over this level without a restart: with level - 1 passed, the next one is
    // this level.
    UserData::Instance().SetPassLevel(level - 1);
    map.ShowNextLevel();
    const Vec2 placed = pin.AnchoredPosition();
    for (const float rise : {0.f, kFloat / 2, kFloat}) {
      pin.SetAnchoredPosition(placed + Vec2{0, rise});
      const Outline shown = OnScreen(pin, outline);
      const int last = std::min(level + kNeighbours, MapData::iMaxLevelID);
      // At level 1 this looks at levels 2 to 7, at level 10 at 4 to 16 without 10 itself.
      for (int other = std::max(1, level - kNeighbours); other <= last; ++other) {
        if (other == level) continue;
        const Ref<GameObject> number = ButtonOf(other).FindChild("node/Text");
        // A missing number could not be covered, and would pass unnoticed.
        ASSERT_TRUE(number && number->IsActive()) << "level " << other << " shows no number";
        const Outline box = OnScreen(*number, Corners(*number->Get<Text>()->Bounds()));
        // Collected rather than failed at once, so that one run lists every clash. "7 over 6"
        // means that the witch over level 6 covers the number of level 7.
        if (Overlap(shown, box)) covered.push_back(fmt::format("{} over {}", other, level));
      }
    }
    pin.SetAnchoredPosition(placed);
  }
  EXPECT_THAT(covered, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, WitchPin, ::testing::Values("720x1280", "1080x2340", "768x1024"));

TEST_F(MapJourney, PassedLevelsShowTheirStarsAndLaterOnesAreLocked) {
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::LevelStar(3), 3);
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::LevelStar(4), 1);
  StartOnMap(4);

  EXPECT_EQ(StarsOf(3), "YYY");
  EXPECT_EQ(StarsOf(4), "Ygg");
  // Level 5 is the next to play: open, but without stars. Level 6 is on the screen and locked.
  EXPECT_EQ(StarsOf(5), "");
  EXPECT_TRUE(CanTap("Level4/node"));
  EXPECT_TRUE(Sees("Level6/node"));
  EXPECT_FALSE(CanTap("Level6/node"));
}

TEST_F(MapJourney, APassedLevelOrStarsBeyondAnyPlayGoByTheOtherRecords) {
  ExpectError("The record iNowPassLevelID holds");
  ExpectError("The record LevelStar_2 holds");
  const int stars[] = {3, std::numeric_limits<int>::min(), 1, 2};
  for (int level = 1; level <= 4; ++level) {
    RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::LevelStar(level),
                              stars[level - 1]);
  }
  // The passed level is unusable, so the star records decide: levels 1 to 4 have one, which makes
  // 5 the next. The smallest int at level 2 shows as no star won, yet the level still counts as
  // passed.
  StartOnMap(std::numeric_limits<int>::max());

  EXPECT_EQ(StarsOf(1), "YYY");
  EXPECT_EQ(StarsOf(2), "ggg");
  EXPECT_EQ(StarsOf(4), "YYg");
  EXPECT_TRUE(CanTap("Level5/node"));
  EXPECT_FALSE(CanTap("Level6/node"));
}

TEST_F(MapJourney, AnOpeningFinishesOnlyTheButtonsNearTheScreenAndTheRestAsTheyComeIntoView) {
  RecordManager::SaveRecord("LevelData", "LevelStar_3", 2);
  StartOnMap(1098);
  LevelScene::Instance->ScrollRect->SetNormalizedPosition({0, 0});
  // Checked before a frame runs at the new position, which shows that the opening had not made
  // this button's contents.
  EXPECT_FALSE(ButtonOf(3).FindChild("node"));
  Step();

  EXPECT_TRUE(CanTap("Level3/node"));
  EXPECT_EQ(StarsOf(3), "YYg");
  EXPECT_TRUE(ButtonOf(1100).FindChild("node")) << "it stays once made";
  // With 1098 passed the next level is 1099, so 1100 is made but locked.
  EXPECT_FALSE(ButtonOf(1100).GetInChildren<Button>()->IsEnabled());
}

TEST_F(MapJourney, ScrollsByADragThatStartsOnALevelAndByTheWheel) {
  StartOnMap(47);
  const int x = static_cast<int>(Stage::ScreenPosition(ButtonOf(48)).x);
  // The y of these commands grows downwards and that of ScreenPosition upwards, so a drag from 780
  // to 1000 carries the button down from 500 to below 340.
  for (const int y : {780, 820, 900, 1000}) Do(fmt::format("down {} {}", x, y));
  Do(fmt::format("up {} 1000", x));
  Do("wait 3");

  EXPECT_LT(Stage::ScreenPosition(ButtonOf(48)).y, 340);
  // Letting go after a drag must not count as a tap on the level where it began.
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
  // The heights of the clouds that touch the screen, in the order of the list, so that two calls
  // can be compared one by one.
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
  // If the land had not moved, clouds that stay in place would prove nothing.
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
  // Each level's button is a child too, so taking off one child a level leaves the decorations.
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
  // The goal is 5 at grade 0, 10 at grade 1 and 15 at grade 7. A count at or beyond the goal makes
  // the chest ready, and then no progress is shown.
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
  // With 299 of the 300 seconds of rest gone, one is left.
  RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::LotterLastTime,
                            Util::GetNowTime() - 299);
  Step();
  EXPECT_EQ(TextOf("LotterTime"), "00:01");
  EXPECT_FALSE(Sees("SignHongdian"));

  Do("wait 1");
  EXPECT_FALSE(Sees("LotterTime"));
  EXPECT_EQ(map.LotterBtnObj->Get<Skeleton>()->Current(), "zhuandong");

  // The sign-in record's key holds the day, so a day later there is none for the new date and the
  // mark comes back.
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
    // Makes sure that each case leaves the map at its intended moment: 6 frames are 0.1 s, before
    // the map's music, and 30 are 0.5 s, after its start.
    ASSERT_EQ(std::ranges::count(before, "bg_music_map"), mapMusicBegun ? 1 : 0);
    EXPECT_THAT(after, ::testing::ElementsAre("bg_music_main"));
  }
}

TEST_F(MapJourney, TheFingerBringsItsLevelIntoView) {
  StartOnMap(4);
  LevelScene& map = *LevelScene::Instance;
  EXPECT_FALSE(Sees("finger"));
  for (const auto& [isBox, level] : {std::pair{true, 6}, {false, 5}}) {
    // Scrolls to the middle of the map first, so that the finger has to bring its level back into
    // view.
    map.ScrollRect->SetNormalizedPosition({0, 0.5f});
    map.GuideFinger(isBox);
    Step();
    const Vec2 finger = Stage::ScreenPosition(*LevelScene::FindGuideFinger());
    EXPECT_LT(Distance(finger, Stage::ScreenPosition(ButtonOf(level))), 1);
    EXPECT_NEAR(finger.y, 500, 1);
  }

  UserData::Instance().SetPassLevel(1100);
  // With 1100 levels passed, the current level is 1100 itself and not one beyond it.
  EXPECT_EQ(&map.getCurrentLevelObject(), &ButtonOf(1100));
}

}  // namespace
}  // namespace fp

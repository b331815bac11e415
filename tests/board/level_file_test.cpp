// Level files, and the grid that is built from them.
#include "board/level_manager.h"
#include "framework/player/user_data.h"
#include "journeys/small_level.h"

namespace fp {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The other tests patch this level, so it must stay valid. It mixes numbers with numbers in
// strings on purpose, and it has no Gang3.
const Json kSoundLevel = Json::parse(R"({
  "BallNumber": 12, "Star": {"star1": 1, "star2": 2, "star3": 3},
  "Gang": {"Gang1": 1, "Gang2": 1, "Gang4": 1, "Gang5": 1},
  "LevelType": {"Type": 1, "Number": 4},
  "ObjChance": [{"Key": "A", "P": "30"}, {"Key": "B", "P": 30}],
  "bubble": [{"key": "@", "x": "1", "y": 9, "s": 0, "i": 0}],
  "sub": [{"key": "Men", "x": 500, "y": 0, "s": 0, "i": 0}]})");

TEST(LevelFileTest, TakesNumbersInStringsAndStopsAtAGapInTheBuckets) {
  const LevelFile level = LevelFile::Parse(kSoundLevel.dump(2));
  EXPECT_EQ(level.gemSpawnChance[0].value, level.gemSpawnChance[1].value);
  // The file's x is the row and its y the column, so "1" and 9 become row 1, column 9.
  EXPECT_EQ(level.LTbubble[0].Cell(), (Point{1, 9}));
  // Gang3 is absent, so reading ends after the second bucket: the 1 given for Gang4 and Gang5 is
  // ignored and both stay 0.
  EXPECT_THAT((std::array{level.G1, level.G2, level.G4, level.G5}), ElementsAre(1, 1, 0, 0));
}

TEST(LevelFileTest, SaysWhyItIsInvalid) {
  // Strings are not accepted everywhere: a chance may be "30", but BallNumber may not be "12".
  // Cell (1, 10) is off the grid because odd rows have ten columns, 0 to 9.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"sub": null})", "\"sub\" is missing"},
      {R"({"BallNumber": "12"})", "\"BallNumber\" is not an integer"},
      {R"({"Star": {"star2": 1.5}})", "\"star2\" is not an integer"},
      {R"({"bubble": 3})", "\"bubble\" is not an array"},
      {R"({"ObjChance": []})", "names no colour"},
      {R"({"ObjChance": [{"Key": "AJ", "P": 1}]})", "is no plain colour"},
      {R"({"bubble": [{"key": "ZZ", "x": 0, "y": 0, "s": 0, "i": 0}]})", "unknown bubble key"},
      {R"({"bubble": [{"key": "A", "x": 1, "y": 10, "s": 0, "i": 0}]})", "(1, 10) is off the grid"},
      {R"({"sub": [{"key": "A", "x": 0, "y": 0, "s": 0, "i": 0}]})", "unknown cover key"},
      {"[1]", "not a JSON object"},
  };
  for (const auto& [patch, reason] : cases) {
    Json level = kSoundLevel;
    // A merge patch removes a member that is null, merges objects member by member and replaces
    // arrays whole. A patch that is no object, such as [1], replaces the entire level.
    level.merge_patch(Json::parse(patch));
    EXPECT_THAT([&] { LevelFile::Parse(level.dump()); },
                ThrowsMessage<InvalidLevel>(HasSubstr(reason)));
  }
}

TEST(GridTest, NeighboursComeInAFixedOrder) {
  EXPECT_THAT(GameManager::GetAround({0, 0}), ElementsAre(Point{0, 1}, Point{1, 0}));
  // The order is the same row first, then the nearer column above and below, then the next column
  // above and below. The cell to the left would be column -1 and is left out.
  EXPECT_THAT(GameManager::GetAround({1, 0}),
              ElementsAre(Point{1, 1}, Point{0, 0}, Point{2, 0}, Point{0, 1}, Point{2, 1}));
  EXPECT_TRUE(GameManager::GetAround({1, 10}).empty());
}

using Loading = SmallLevel;

TEST_F(Loading, CostsALifeAndBuildsTheBoard) {
  Play({{"A"}});
  // The first Play has already cost a life, so the count is taken after it and compared across the
  // second one alone.
  const int lives = UserData::Instance().GetUserLoveCount();
  Play({{"B @ @", "C:S"}});
  EXPECT_EQ(UserData::Instance().GetUserLoveCount(), lives - 1);
  EXPECT_THAT(Rows(), ElementsAre("B B B", "C:S"));
  EXPECT_LT(Distance(At(1, 0).gameObject().Position(), {-2.88f, 4.9259137f}), 1e-5f);
}

TEST_F(Loading, ABadFileCostsNothingAndLeadsBackToTheMap) {
  Play({{"A"}});
  const int lives = UserData::Instance().GetUserLoveCount();
  // Level 100 gets an empty file and level 101 one that breaks off, which take different paths to
  // an error. Both must lead back to the map with the lives unchanged.
  WriteResource("Data/level/Level_100.json", "");
  WriteResource("Data/level/Level_101_1.json", "{");
  ExpectError("Invalid level !! Data/level/Level_100 ");
  ExpectError("Data/level/Level_101_1: not a JSON object");
  ExpectError("Data initialization failed");
  for (const char* command : {"level 100", "level 101"}) {
    Do(command);
    Do("wait 1");
    EXPECT_EQ(Scene(), "LevelScene");
    EXPECT_EQ(UserData::Instance().GetUserLoveCount(), lives);
  }

  ExpectError("Invalid level ! Data/level/Level_0 ");
  // The expected error names Level_0 although 1101 is chosen last, so that second choice must not
  // become the level that is loaded.
  LevelManager::Instance().SetNowSelectLevel(0);
  LevelManager::Instance().SetNowSelectLevel(1101);
  EXPECT_FALSE(LevelManager::Instance().LoadLevelData());
}

}  // namespace
}  // namespace fp

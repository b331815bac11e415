/*
 * Drives the paged map, its button manager and a single level button on small hand-built object
 * trees. Progress and the current chapter come from the UserData and MapData singletons, so a test
 * sets those first, then builds the objects, and only then starts them or lets a frame run.
 * Results are read from the texts, pictures and active flags that a player would see.
 */
#include "board/level_manager.h"
#include "engine/animation/skeleton.h"
#include "framework/player/map_data.h"
#include "framework/player/user_data.h"
#include "framework/ui/kit/kit.h"
#include "meta/map/paged/btn_manage.h"
#include "meta/map/paged/level_btn_script.h"
#include "meta/map/paged/map_manage.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using PagedMap = EngineTest;

// Wires by hand the fields that MapManage works with, and does not start it, so the caller can set
// the page size and call iStart() when all is in place. The level buttons carry children with
// fixed names, of which only the node can be clicked.
MapManage& BuildPagedMap(int pageSize) {
  GameObject& root = GameObject::Create("Map");
  MapManage& map = root.Add<MapManage>();
  map.MapImage = root.Add<Image>();
  map.btnCurrentNode = kit::Button(root, "Current", kit::Pink, {});
  kit::Label(map.btnCurrentNode, "Text", {}, {});
  map.btnPrevPage = kit::Button(root, "Previous", kit::Blue, {});
  map.btnNextPage = kit::Button(root, "Next", kit::Blue, {});
  map.txtPage = kit::Label(root, "Page", {}, {});
  map.goMapNodeGroup = root.AddChild("Nodes");
  for (int i = 0; i < pageSize; ++i) {
    GameObject& button = *map.lstBtnNode.emplace_back(map.goMapNodeGroup->AddChild("Level"));
    for (const char* part : {"node", "star1", "star2", "star3"}) button.AddChild(part).Add<Image>();
    button.FindChild("node")->Add<Button>();
  }
  return map;
}

TEST_F(PagedMap, OpensOnThePageOfTheNextLevelAndStaysWithinItsChapter) {
  // With 22 levels passed the next is 23. Its chapter runs from 16 to 30, so pages of five start
  // at 16, 21 and 26, and 23 is the third button of page 2. Level 24 beside it is still closed.
  UserData::Instance().SetPassLevel(22);
  MapData::Instance().InitMapData();
  MapManage& map = BuildPagedMap(5);
  map.iStart();

  EXPECT_EQ(map.txtPage->text, "2/3") << "levels 21 to 25 of 16 to 30";
  EXPECT_TRUE(map.lstBtnNode[2]->GetInChildren<Button>()->IsEnabled());
  EXPECT_FALSE(map.lstBtnNode[3]->GetInChildren<Button>()->IsEnabled());
  // One click reaches the last page; the other two must not leave it or wrap round.
  for (int i = 0; i < 3; ++i) map.btnNextPage->onClick.Emit();
  EXPECT_EQ(map.txtPage->text, "3/3");

  // The argument counts chapters from zero, so 3 shows the picture of chapter 4.
  map.GoMap(3, true);
  EXPECT_EQ(map.MapImage->sprite.Name(), "map_04");
  EXPECT_EQ(map.MapImage->color, kBlack);
  EXPECT_FALSE(map.goMapNodeGroup->IsActive());
}

TEST_F(PagedMap, TheNextLevelsButtonKeepsToTheChapterReachedUntilALevelIsPlayed) {
  UserData::Instance().SetPassLevel(22);
  MapData& chapters = MapData::Instance();
  chapters.InitMapData();
  chapters.iNowMapID = 4;
  // Each call makes a new BtnManage, as entering the map again would, and the single frame lets it
  // set itself up. What carries over between calls is only what the singletons hold.
  const auto start = [] {
    GameObject& root = GameObject::Create("Buttons");
    BtnManage& buttons = root.Add<BtnManage>();
    buttons.btnCurrentNode = kit::Button(root, "Current", kit::Pink, {});
    kit::Label(buttons.btnCurrentNode, "Text", {}, {});
    Step();
    return Ref<BtnManage>(buttons);
  };

  const Ref<BtnManage> first = start();
  EXPECT_EQ(first->iMapIndex, 4);
  EXPECT_EQ(first->btnCurrentNode->FindChild("Text")->Get<Text>()->text, "23");
  EXPECT_EQ(start()->iMapIndex, 4) << "entering the map plays no level";

  chapters.bFirstInMap = false;
  LevelManager::Instance().SetNowSelectLevel(20);
  // iMapIndex counts from zero and chapters from one, hence the minus one. After level 20 the
  // chapter of level 21 is wanted.
  EXPECT_EQ(start()->iMapIndex, chapters.GetMapForLevelID(21) - 1);
  // No level follows the last one, so the index has to stay on the last chapter.
  LevelManager::Instance().SetNowSelectLevel(MapData::iMaxLevelID);
  EXPECT_EQ(start()->iMapIndex, chapters.iMapCount - 1);
}

TEST_F(PagedMap, ThePictureOnTheGuideRidesOnItsBoneWhereverTheGuideStands) {
  GameObject& root = GameObject::Create("Map");
  MapManage& map = root.Add<MapManage>();
  map.Girl = root.AddChild("Girl", {100, 50});
  map.Girl->Add<Skeleton>(Rig({{.name = "play_icon", .at = {10, 20}}}));
  map.GirlImage = root.AddChild("GirlImage");
  Step();
  // The bone's offset is added to where the guide stands: 100 + 10 across and 50 + 20 up.
  EXPECT_NEAR(map.GirlImage->LocalPosition().x, 110, 0.01f);
  EXPECT_NEAR(map.GirlImage->LocalPosition().y, 70, 0.01f);
}

TEST_F(PagedMap, AButtonRevealsOnlyItsEarnedStars) {
  GameObject& root = GameObject::Create("Level");
  LevelBtnScript& button = root.Add<LevelBtnScript>();
  for (Ref<Image>& star : button.starBackgrounds) star = root.AddChild("Star").Add<Image>();
  button.starEffect = Template("Sparks", [](GameObject&) {});
  // Two stars earned light indexes 0 and 1, so index 2 is the one that must stay hidden.
  button.SetBtnState(2);
  button.HideStar();
  RunFor(1);

  const GameObject& second = button.starBackgrounds[1]->gameObject();
  EXPECT_TRUE(second.IsActive());
  EXPECT_NEAR(second.LocalPosition().y, 79.3f, 0.01f);
  // The one child is the effect made from the template. It is there after one second and has
  // removed itself three seconds later.
  EXPECT_EQ(second.ChildCount(), 1);
  EXPECT_FALSE(button.starBackgrounds[2]->gameObject().IsActive());
  RunFor(3);
  EXPECT_EQ(second.ChildCount(), 0);
}

}  // namespace
}  // namespace fp

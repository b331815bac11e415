/*
 * Follows what a player spends around a level: boosters picked in the start window, props used
 * during play, and the charge of a bucket. A pick is only a flag on the user data and costs
 * nothing until the new level plays it in, so the tests compare the stock before and after that
 * point. StartAs sets up stock and gold and has to run before a test adjusts them.
 */
#include "framework/player/record_keys.h"
#include "level/around_level.h"

namespace fp {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Props : public AroundLevel {
 protected:
  static int FullBuckets() {
    return std::ranges::count_if(Level().Buckets(), [](auto bucket) { return bucket->IsFull(); });
  }
  static std::vector<int> Boosters() {
    // Props 0 to 2 are the boosters of the start window; 3 and 4 are used inside a level.
    return {User().GetProps(0), User().GetProps(1), User().GetProps(2)};
  }
};

TEST_F(Props, PickedBoostersAreSpentOnlyWhenTheLevelPlaysThemIn) {
  StartAs(30);
  WriteLevel({.rows = kOneElf});
  OpenPlayWindow(200);
  for (const char* toggle : {"SkillSelectItem0", "SkillSelectItem1", "SkillSelectItem2"}) {
    Press(std::string(toggle) + "/SkillButton");
  }
  EXPECT_THAT(Boosters(), ElementsAre(3, 3, 3));
  StartSelectedLevel();
  Do("wait 2");
  EXPECT_THAT(Boosters(), ElementsAre(2, 2, 2));
  EXPECT_TRUE(Board().useLongLine);
  EXPECT_EQ(QueueKeys().size(), 3u);
  EXPECT_EQ(TextOf("moveText"), "27");

  Play({.rows = kOneElf});
  // The picks ended with the level they were made for, so this one takes no units and has no long
  // line.
  EXPECT_THAT(Boosters(), ElementsAre(2, 2, 2));
  EXPECT_FALSE(Board().useLongLine);
}

TEST_F(Props, TheGuidedPickComesFirstAndIsFree) {
  StartAs(12);
  OpenPlayWindow(13);
  for (const char* refused : {"StartBtn", "CloseButton", "SkillSelectItem0/SkillButton"}) {
    // Press also demands that the button takes the tap, so these three accept it and then do
    // nothing while the lesson waits.
    Press(refused);
  }
  ASSERT_TRUE(Sees("GuidText"));
  EXPECT_FALSE(User().PlaySkillUse1);

  Press("SkillSelectItem1/SkillButton");
  // A second press does not take the guided pick back.
  Press("SkillSelectItem1/SkillButton");
  EXPECT_FALSE(Sees("GuidText"));
  EXPECT_TRUE(User().PlaySkillUse2);

  // Any change of the player's goods undoes the pick, and the finger asks for it again.
  User().AddUserGold(1);
  EXPECT_FALSE(User().PlaySkillUse2);
  EXPECT_TRUE(Sees("SkillSelectItem1/shouzhi"));
  Press("SkillSelectItem1/SkillButton");
  StartSelectedLevel();
  EXPECT_EQ(QueueKeys().size(), 3u);
  // The guided pick was free, so the second booster still has three units. The third is not
  // unlocked after 12 levels, hence 0.
  EXPECT_THAT(Boosters(), ElementsAre(3, 3, 0));
}

// The booster given free on the level that teaches it is that level's, even when the level is
// left before its intro plays it in: the next level neither plays it nor takes a unit for it, with
// units held or none.
TEST_F(Props, AFreeBoosterLeftInItsIntroIsNotTakenFromTheNextLevel) {
  StartAs(13);
  WriteLevel({.rows = kOneElf});
  std::vector<int> moves;
  for (const int held : {0, 2}) {
    // Adds the difference, so the player holds exactly 0 and then exactly 2.
    User().AddProps(2, held - User().GetProps(2));
    OpenPlayWindow(14);
    Press("SkillSelectItem2/SkillButton");
    ASSERT_TRUE(User().PlaySkillUse3);
    const Ref<GameScene> before = GameScene::Instance;
    // StartSelectedLevel would wait for the first shot, and by then the intro has played the
    // booster in.
    Do("tap StartBtn");
    // The reference turns null when its scene is gone, so this waits for the old level to leave
    // and the new one to exist.
    ASSERT_TRUE(RunUntil([&] { return !before && GameScene::Instance; }));
    Do("level 200");
    WaitUntilReady();
    Do("wait 3");
    EXPECT_THAT(Boosters(), ElementsAre(3, 3, held));
    moves.push_back(Level().MoveNum);
  }
  EXPECT_EQ(moves[0], moves[1]) << "the booster's moves were played in";
}

TEST_F(Props, AStreakAndAVideoGiveTheirBoostersForNothing) {
  RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::SequenceWinCount, 2);
  StartAs(30);
  WriteLevel({.rows = kOneElf});
  OpenPlayWindow(200);
  // The streak of two gives this booster as well, so the pick costs no unit.
  Press("SkillSelectItem0/SkillButton");
  StartSelectedLevel();
  EXPECT_EQ(FullBuckets(), 1);
  EXPECT_TRUE(Board().useLongLine);
  EXPECT_EQ(QueueKeys().size(), 2u);
  EXPECT_THAT(Boosters(), ElementsAre(3, 3, 3));

  User().PlaySkillUseViedo = true;
  Play({.rows = kOneElf, .number = 30});
  EXPECT_EQ(FullBuckets(), 1);
  EXPECT_EQ(Level().MoveNum, 27);
  EXPECT_FALSE(Board().useLongLine) << "a passed level gets nothing from the streak";
}

TEST_F(Props, APropCostsAUnitAndWithoutOneIsOfferedForSale) {
  StartAs(18, 1100);
  User().AddProps(4, -3);
  Play({.rows = kOneElf});
  Press("CaiQiuButton");
  EXPECT_THAT(Windows(), IsEmpty()) << "it is still locked";

  Press("ArrowButton");
  EXPECT_THAT(Texts(), ::testing::IsSupersetOf({"x1", "400", "x3", "1080", "x9", "2800"}));
  // The items count from 0: Item2 is nine for 2800, more than the 1100 gold, and Item1 is three
  // for 1080, which leaves 20.
  Press("BuySkillItem2/PayButton");
  EXPECT_THAT(Windows(), ElementsAre("BuySkillWindow", "AdGoldUIWindow"));
  Press("CloseButton");
  Press("BuySkillItem1/PayButton");
  ASSERT_TRUE(RunUntil([&] { return Windows().empty(); }));
  EXPECT_EQ(User().GetUserGold(), 20);
  EXPECT_EQ(TextOf("ArrowText"), "3");

  Press("BombButton");
  // A bomb is already loaded, so the arrow is turned away: "BB" stays in the queue and the three
  // arrows are kept.
  Press("ArrowButton");
  EXPECT_EQ(QueueKeys()[0], "BB");
  EXPECT_EQ(TextOf("BombText"), "2");
  EXPECT_EQ(User().GetProps(4), 3);
}

TEST_F(Props, AFreePropLeavesAnEmptySlotAndTheIceShotsAlone) {
  StartAs(17);
  WriteLevel({.rows = kOneElf, .number = 18});
  Do("level 18");
  Press("NextButton");
  Press("BombButton");
  EXPECT_EQ(TextOf("BombText"), "∞");
  // Drops the sounds counted so far. While the shot flies its slot is empty, and a tap then must
  // not use a prop.
  TimesPlayed("item_use");
  Launch("", {1, 9});
  Do("tap BombButton");
  EXPECT_EQ(TimesPlayed("item_use"), 0);

  Do("wait 3");
  FillAndUse(4);
  for (int shot = 0; shot < 3; ++shot) {
    Press("BombButton");
    // The bomb must not replace a shot that carries skill 4. Three such shots, at columns 5, 3 and
    // 1, use up the charge, and after that the bomb loads again.
    EXPECT_TRUE(Queue().ReadyBubble1->GetSkill(4)) << shot;
    Fire("", {1, 5 - 2 * shot});
  }
  EXPECT_EQ(Board().iSkill4Count, 0);
  Press("BombButton");
  EXPECT_EQ(QueueKeys()[0], "BB");
  EXPECT_EQ(User().GetProps(3), 3);
}

TEST_F(Props, ABucketThatIsNotFullSellsItsCharge) {
  StartAs(30, 450);
  Play({.rows = kOneElf});
  // The charge costs 400, so 450 gold pays for one bucket and the 50 left are too little for the
  // second.
  Tap(Level().FZ2->skill);
  Press("PayButton");
  EXPECT_TRUE(Level().FZ2->IsFull());
  EXPECT_EQ(User().GetUserGold(), 50);

  Tap(Level().FZ1->skill);
  Press("PayButton");
  EXPECT_THAT(Windows(), Contains("AdGoldUIWindow"));
  EXPECT_EQ(FullBuckets(), 1);
  EXPECT_EQ(User().GetUserGold(), 50);
}

}  // namespace
}  // namespace fp

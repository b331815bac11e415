/*
 * Follows rewards from UIManager::Reward through the window that shows them to the amounts
 * credited in UserData. The tests run the engine for short, exact spans and look between them at
 * the icons, the bar and the balance, so they depend on the window's timing. ProbeBar takes the
 * place of the bar that icons fly to. LeaveRewardsAtEveryStage stops halfway through two lists, so
 * that a change of scene or a shutdown can interrupt them.
 */
#include "framework/ui/reward_window.h"

#include "engine/engine.h"
#include "framework/player/user_data.h"
#include "framework/startup/game_entry.h"
#include "framework/startup/views/scene_flow_views.h"
#include "framework/ui/reward_target.h"
#include "window_test.h"

namespace fp {
namespace {

using ::testing::ElementsAreArray;

// Derives from both classes because the bar is opened as a window and addressed as a RewardTarget.
// It records whether it is raised and gives fixed points for icons to fly to.
class ProbeBar : public UIWindowBase, public RewardTarget {
 public:
  Vec2 LivesCounterPosition() const override { return {-2, 6}; }
  Vec2 GoldCounterPosition() const override { return {1, 6}; }
  void ShowSort() override { raised = true; }
  void HideSort() override { raised = false; }

  bool raised = false;
};

class RewardWindowTest : public WindowTest {
 protected:
  static void RegisterBar() {
    // Registering only makes the bar available. It is not open until the test or the reward window
    // opens it.
    Template::Register(UIManager::TemplatePath(RewardTarget::kWindowName),
                       [](GameObject& root) { kit::Overlay(root.Add<ProbeBar>(), UIType::Fixed); });
  }
  static Ref<ProbeBar> Bar() { return UIManager::GetUI(RewardTarget::kWindowName).As<ProbeBar>(); }
  static Ref<UIWindowBase> Window() { return UIManager::GetUI("RewardWindow"); }

  // In child order, so the newest icon is at the back. Other children of the window's root are
  // filtered out by name.
  static std::vector<Ref<GameObject>> Icons() {
    std::vector<Ref<GameObject>> icons = Window()->m_uiRoot->Children();
    std::erase_if(icons, [](const auto& child) { return child->name != "RewardObj"; });
    return icons;
  }

  // Waits for the window to come before waiting for it to go, since a window not yet open would
  // pass for one that has finished. The five further seconds catch one that opens again.
  static void RunToTheEnd() {
    ASSERT_TRUE(RunUntil([] { return !!Window(); }, 0.1f));
    ASSERT_TRUE(RunUntil([] { return !Window(); }));
    RunFor(5);
    EXPECT_FALSE(Window());
  }

  // One entry has arrived, and others are in flight, being shown, unshown and in a second list.
  void LeaveRewardsAtEveryStage() {
    RegisterBar();
    // Each amount fills its own decimal digit, so the full sum of 11111 would show which entry was
    // missed or credited twice.
    UIManager::Reward({{2, 1}, {2, 10}, {2, 100}, {2, 1000}, {2, 10000}});
    UIManager::Reward({{6, 3}});
    RunFor(2.1f);
    ASSERT_EQ(user.GetUserGold(), 1);
  }

  UserData& user = UserData::Instance();
};

TEST_F(RewardWindowTest, GoldIsCreditedWhenItReachesABarOpenedForIt) {
  RegisterBar();
  // The icon shows the amount as given, x30.9, but only the whole 30 is credited.
  UIManager::Reward({{2, 30.9f}});
  RunFor(1.3f);
  ASSERT_EQ(Icons().size(), 1u);
  EXPECT_EQ(Icons()[0]->FindChild("Text")->Get<Text>()->text, "x30.9");
  EXPECT_FALSE(Bar());

  // Now 1.83 seconds in: the bar has been opened and raised and the icon is almost at the gold
  // counter, yet nothing is credited until it lands.
  RunFor(0.53f);
  EXPECT_TRUE(Bar()->raised);
  EXPECT_LT(Distance(Icons()[0]->Position(), Bar()->GoldCounterPosition()), 0.2f);
  EXPECT_EQ(user.GetUserGold(), 0);

  RunFor(0.17f);
  EXPECT_EQ(user.GetUserGold(), 30);
  EXPECT_TRUE(UIManager::ShownWindows().empty());
  EXPECT_FALSE(user.IsNewTopUI);
}

TEST_F(RewardWindowTest, ABarThatWasThereIsOnlyRaisedAndUnlimitedLivesCountBeforeTheFlight) {
  RegisterBar();
  UIManager::OpenUIWindow(RewardTarget::kWindowName);
  UIManager::Reward({{10, 1}});
  RunFor(1.6f);
  EXPECT_TRUE(Bar()->raised);
  // One unit of type 10 gives 1800 seconds. The tolerance allows for the time that has already run
  // off.
  EXPECT_NEAR(user.getLoveInfinite(), 1800, 2);
  RunFor(1);
  EXPECT_FALSE(Window());
  // The bar was open before the rewards, so it is lowered but not closed.
  EXPECT_FALSE(Bar()->raised);
  EXPECT_NEAR(user.getLoveInfinite(), 1800, 3);
}

TEST_F(RewardWindowTest, PropsNeedNoBarAndLeaveNoIconForTheNextOpening) {
  RegisterBar();
  // The prop index is the type less 3: type 3 credits prop 0, and type 8 credits prop 5.
  UIManager::Reward({{3, 1}, {8, 2}});
  RunFor(1.7f);
  EXPECT_EQ(user.GetProps(0), 1);
  EXPECT_EQ(user.GetProps(5), 0);
  RunFor(0.4f);
  EXPECT_EQ(user.GetProps(5), 2);
  EXPECT_TRUE(Window() && !Bar());
  RunFor(0.25f);
  EXPECT_FALSE(Window());

  UIManager::Reward({{3, 1}});
  RunFor(0.1f);
  EXPECT_TRUE(Icons().empty());
}

TEST_F(RewardWindowTest, EntriesTakeTheirPlacesInRows) {
  // Up to four entries share one row. Five split into two and three, and seven into three and
  // four, with the second row 180 lower.
  const std::vector<Vec2> layouts[] = {
      {{0, 180}},
      {{-240, 180}, {-80, 180}, {80, 180}, {240, 180}},
      {{-100, 180}, {100, 180}, {-180, 0}, {0, 0}, {180, 0}},
      {{-180, 180}, {0, 180}, {180, 180}, {-240, 0}, {-80, 0}, {80, 0}, {240, 0}},
  };
  for (const std::vector<Vec2>& layout : layouts) {
    UIManager::Reward(std::vector<RewardType>(layout.size(), {3, 1}));
    RunFor(0.1f);
    std::vector<Vec2> places;
    // One new icon appears in each half second, so the last child is the one whose place is still
    // to be noted.
    while (places.size() < layout.size()) {
      RunFor(0.5f);
      places.push_back(Icons().back()->LocalPosition());
    }
    EXPECT_THAT(places, ElementsAreArray(layout));
    RunToTheEnd();
  }
}

TEST_F(RewardWindowTest, ListsWaitTheirTurnAndEachEntryIsCreditedOnce) {
  RegisterBar();
  UIManager::Reward({{2, 1}});
  UIManager::Reward({{2, 10}});
  RunFor(1);
  UIManager::Reward({{2, 100}});
  // The second and third lists are waiting, so only the first list's icon is there.
  EXPECT_EQ(Icons().size(), 1u);
  RunFor(1.2f);
  EXPECT_EQ(user.GetUserGold(), 1);
  RunToTheEnd();
  EXPECT_EQ(user.GetUserGold(), 111);
  EXPECT_FALSE(Bar());
}

TEST_F(RewardWindowTest, EmptyOverlongAndOddListsAllComeToAnEnd) {
  UIManager::Reward({});
  // Types 0 and -1 are dropped, which leaves this list as empty as the one before, and no window
  // opens.
  UIManager::Reward({{0, 5}, {-1, 5}});
  Step(3);
  EXPECT_FALSE(Window());

  std::vector<RewardType> list(17, {2, 1});
  list.insert(list.end(), {{1, 2}, {14, 0.5f}, {0, 9}});
  UIManager::Reward(list);
  RunToTheEnd();
  // The 17 entries of one gold each. The three odd ones at the end add nothing to it.
  EXPECT_EQ(user.GetUserGold(), 17);
  EXPECT_NEAR(user.getLoveInfinite(), 1795, 3);
}

TEST_F(RewardWindowTest, AChangeOfSceneCreditsWhatIsPending) {
  RegisterSceneFlowViews();
  Instantiate(kTransitionTemplate);
  Scenes::Register("Elsewhere", [] {});
  LeaveRewardsAtEveryStage();
  GameEntry::ChangeScene("Elsewhere");
  ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "Elsewhere"; }));
  EXPECT_EQ(user.GetUserGold(), 11111);
  EXPECT_EQ(user.GetProps(3), 3);
  EXPECT_FALSE(user.IsNewTopUI);

  UIManager::Reward({{6, 1}});
  // Closes the window before the new list has had a frame to run, and its one prop is still
  // credited, making 3 + 1 = 4.
  UIManager::CloseAllUI();
  EXPECT_EQ(user.GetProps(3), 4);
  // Long enough for leftover flights to land, which would credit something twice.
  RunFor(10);
  EXPECT_EQ(user.GetUserGold(), 11111);
  EXPECT_EQ(user.GetProps(3), 4);
  EXPECT_TRUE(UIManager::ShownWindows().empty());
}

TEST_F(RewardWindowTest, QuittingCreditsWhatTheWindowHolds) {
  LeaveRewardsAtEveryStage();
  Engine::Shutdown();
  EXPECT_EQ(user.GetUserGold(), 11111);
  EXPECT_EQ(user.GetProps(3), 3);
}

TEST_F(RewardWindowTest, QuittingCreditsAListThatTheWindowHasNotYetGot) {
  UIManager::Reward({{2, 600}});
  // No frame runs between the reward and the shutdown, so the list is still waiting to be handed
  // over.
  Engine::Shutdown();
  EXPECT_EQ(user.GetUserGold(), 600);
}

}  // namespace
}  // namespace fp

/*
 * Checks how GameEntry::ChangeScene moves between scenes: which hooks it calls and in what order,
 * what it refuses while a fade is running, and whether the picture covers the screen during the
 * load. The hooks, the scene loaders and a listener all append to one list, story, so their order
 * can be compared across them.
 */
#include "engine/render/stage.h"
#include "engine/scene/template.h"
#include "engine/system/device.h"
#include "framework/core/application_manager.h"
#include "framework/core/global_event.h"
#include "framework/startup/game_entry.h"
#include "framework/startup/scene_hooks.h"
#include "framework/startup/transition_manager.h"
#include "framework/startup/views/scene_flow_views.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> story;

// Two separate objects are connected, one to each hook, and each is called only through the
// interface it was connected as.
struct Witness : BoardExit, HostNotice {
  void StopPlay() override { story.push_back("stop"); }
  void ExitGame() override { story.push_back("exit"); }
  void OnSceneChange() override { story.push_back("host"); }
};

class SceneFlowTest : public EngineTest {
 protected:
  SceneFlowTest() {
    RegisterSceneFlowViews();
    for (const std::string name : {GameEntry::GameScene, GameEntry::LevelScene}) {
      // Captures the name by value, because the loop variable is gone by the time the scene loads.
      Scenes::Register(name, [name] { story.push_back(name); });
    }
    BoardExit::hook.Connect(std::make_unique<Witness>());
    HostNotice::hook.Connect(std::make_unique<Witness>());
    Instantiate(kTransitionTemplate);
  }

  static Ref<GameObject> Picture() { return GameObject::Find("Transition Image"); }
  static bool RunUntilScene(const std::string& name) {
    return RunUntil([&] { return Scenes::Current() == name; });
  }
};

TEST_F(SceneFlowTest, AChangePassesThroughTheLoadingSceneAndDropsListeners) {
  GlobalEvent::AddEvent(GameEventEnum::UIFlushChane, [] { story.push_back("stale listener"); });
  GameEntry::ChangeScene(GameEntry::GameScene);
  RunFor(0.4f);
  // The listener was added before the change and must have been dropped by it, so this dispatch
  // adds nothing to the story.
  GlobalEvent::DispatchEvent(GameEventEnum::UIFlushChane);
  EXPECT_THAT(story, ElementsAre("stop", "host", "exit", "GameScene"));
  EXPECT_FALSE(Picture());
}

TEST_F(SceneFlowTest, AChangeDuringEitherFadeOnlyReachesTheHost) {
  GameEntry::ChangeScene(GameEntry::GameScene);
  // Comes during the fade out, and the third request below during the fade in. Both are refused,
  // but the host hears of all three, hence the count of 3.
  GameEntry::ChangeScene(GameEntry::LevelScene);
  ASSERT_TRUE(RunUntilScene(GameEntry::GameScene));
  GameEntry::ChangeScene(GameEntry::LevelScene);
  RunFor(1);
  EXPECT_EQ(Scenes::Current(), "GameScene");
  EXPECT_EQ(ApplicationManager::SceneName, "GameScene");
  EXPECT_EQ(std::ranges::count(story, "host"), 3);
}

TEST_F(SceneFlowTest, ThePictureHidesTheLoadOnEveryScreen) {
  for (const auto& [width, height] : {std::pair(720, 1280), {1080, 2520}, {768, 1024}}) {
    Screen::width = width;
    Screen::height = height;
    GameEntry::ChangeScene(GameEntry::LevelScene);
    ASSERT_TRUE(RunUntilScene(GameEntry::LoadingScene));
    // Half a pixel of slack absorbs rounding at the edges.
    const Rect covered = Stage::ScreenRect(*Picture()).Grown(0.5f);
    EXPECT_TRUE(covered.Contains({0, 0}) && covered.Contains(Screen::Size())) << width;
    EXPECT_EQ(Picture()->Get<Image>()->color.a, 1);
    // Lets the fade in finish, or the next round's change would be refused.
    RunFor(1);
  }
}

}  // namespace
}  // namespace fp

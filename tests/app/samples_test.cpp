#include "app/samples/gestures.h"
#include "app/samples/sample_windows.h"
#include "app/samples/stack_samples.h"
#include "app/samples/views/sample_views.h"
#include "app/samples/views/showcase_view.h"
#include "engine/render/snapshot.h"
#include "engine/system/diagnostics.h"
#include "engine/system/input.h"
#include "framework/core/application_manager.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/player/user_data.h"
#include "framework/views/window_views.h"
#include "platform/pages/views/page_views.h"
#include "platform/pages/withdraw/ui_window_manager.h"
#include "support/engine_test.h"

namespace fp {
namespace {

class SamplesTest : public EngineTest {
 protected:
  SamplesTest() {
    ApplicationManager::Init();
    AudioPlayManager::Init();
    RegisterWindowViews();
    RegisterSampleViews();
  }

  static Picture DrawCleanly() {
    Picture picture = TakeSnapshot();
    EXPECT_THAT(Diagnostics::Get().missing, testing::IsEmpty());
    EXPECT_THAT(Diagnostics::Get().clipped, testing::IsEmpty());
    return picture;
  }

  static void Drag(Vec2 from, Vec2 step, int steps) {
    Input::FeedPress(from);
    for (int i = 0; i < steps; ++i) {
      Step();
      Input::FeedMove(from += step);
    }
    Step();
    Input::FeedRelease(from);
    Step();
  }
};

TEST_F(SamplesTest, TheSampleWindowsLeadToEachOther) {
  test1Window& first = UIManager::OpenUIWindow<test1Window>();
  RunFor(1);
  DrawCleanly();
  Tap(first.GetGameObject("CloseButton"));
  RunFor(1);
  DrawCleanly();
  EXPECT_EQ(first.windowStatus, UIWindowBase::WindowStatus::Pause);
  Tap(UIManager::GetUI("test2Window")->GetGameObject("CloseButton"));
  RunFor(1);
  EXPECT_THAT(UIManager::ShownWindows(), testing::ElementsAre(&first));
  EXPECT_EQ(first.windowStatus, UIWindowBase::WindowStatus::Open);
}

TEST_F(SamplesTest, TheStackSamplesCoverAndUncoverEachOther) {
  RegisterPageViews();
  UIWindowManager::Init();
  UIWindowManager::Instacnce->CloseUIWindow(UIWindowManager::TestC);
  UIWindowManager::Instacnce->OpenUIWindow(TestB::kTemplate);
  for (int round = 0; round < 2; ++round) {
    RunFor(0.5f);
    Tap(TestB::Instance->firstButton->gameObject());
    RunFor(0.5f);
    EXPECT_FALSE(TestB::Instance->IsRunning());
    DrawCleanly();
    Tap(TestC::Instance->button->gameObject());
    EXPECT_TRUE(TestB::Instance->IsRunning() && !TestC::Instance->IsRunning());
  }
  EXPECT_EQ(UIWindowManager::Instacnce->root->ChildCount(), 2);
}

TEST_F(SamplesTest, TheRewardSampleGrantsTenOfSixThings) {
  GameObject::Create("Sample").Add<TestUI>();
  RunFor(3.2f);
  DrawCleanly();
  RunFor(2);
  UserData& user = UserData::Instance();
  EXPECT_EQ(user.GetUserLoveCount(), 10);
  EXPECT_EQ(user.GetUserGold(), 10);
  EXPECT_EQ(user.GetProps(3), 10);
}

TEST_F(SamplesTest, DragsTurnAndMoveWithinBounds) {
  GameObject& model = GameObject::Create("Model").SetSize({2, 2});
  model.Add<ModelRotate>();
  GameObject& moved = GameObject::Create("Moved").SetScale(0.04f);
  moved.Add<SimpleMove>();

  Drag({360, 640}, {20, 0}, 4);
  EXPECT_EQ(model.Yaw(), -60);
  EXPECT_EQ(moved.Position(), Vec2());

  Drag({100, 100}, {25, 100}, 4);
  EXPECT_LT(Distance(moved.Position(), {1, 2}), 0.001f);
}

TEST_F(SamplesTest, APinchZoomsAboutTheFingersWithinBounds) {
  GameObject& object = GameObject::Create("Zoomed").SetPosition({2, 0});
  object.Add<SimpleRotateScaleRelative>();
  const auto spread = [](float pixels) {
    Input::FeedFingers({{360 - pixels, 640}, {360 + pixels, 640}});
    Step();
  };
  spread(200);
  spread(100);
  EXPECT_FLOAT_EQ(object.Scale().x, 0.5f);
  EXPECT_NEAR(object.Position().x, 1, 0.001f);
  spread(10);
  EXPECT_FLOAT_EQ(object.Scale().x, 0.2f);
  spread(300);
  EXPECT_FLOAT_EQ(object.Scale().x, 1);
}

TEST_F(SamplesTest, EveryPartOfTheShowcaseLeavesItsMarkOnThePicture) {
  Scenes::Load(kShowcaseScene);
  RunFor(0.7f);
  EXPECT_LT(GameObject::Find("Bubble")->Position().y, -2);

  Picture before = DrawCleanly();
  for (const char* name : {"English", "Chinese", "Hindi", "Play", "Witch", "Fountain", "Bubble"}) {
    GameObject::Find(name)->SetActive(false);
    const Picture after = TakeSnapshot();
    EXPECT_TRUE(after.rgba != before.rgba) << name;
    before = after;
  }
}

}  // namespace
}  // namespace fp

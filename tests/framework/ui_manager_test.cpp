/*
 * Opens, covers, closes and reuses windows through UIManager and checks their status, the count of
 * normal windows and the string in which each ProbeWindow records its hooks. The fixture's Open
 * also runs the game for kSlide, so that the window has arrived; a direct UIManager::OpenUIWindow
 * leaves it in mid-animation, which some tests need. The probe dialogs share one layout, so a tap
 * aimed at a covered window reaches the one above it.
 */
#include "framework/core/game_object_manager.h"
#include "framework/core/memory_manager.h"
#include "framework/ui/ui_layer_manager.h"
#include "framework/ui/ui_system_event.h"
#include "window_test.h"

namespace fp {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using UIManagerTest = WindowTest;

TEST_F(UIManagerTest, AWindowPausesUnderAnotherAndReturnsWhenThatIsTappedShut) {
  ProbeWindow& first = Open("First");
  ProbeWindow& second = Open("Second");
  EXPECT_EQ(first.windowStatus, Status::Pause);
  EXPECT_FALSE(first.m_bgMask->IsActive());

  // The button closes with animation. Until that ends the window still counts as a normal one,
  // hence 2, but its own buttons no longer react, hence no tap from the Ok that follows.
  Press(second, "CloseButton");
  EXPECT_EQ(second.windowStatus, Status::CloseAnim);
  EXPECT_EQ(UIManager::GetNormalUICount(), 2);
  Press(second, "Ok");
  RunFor(2 * kSlide);
  Press(first, "Ok");

  EXPECT_EQ(second.taps, 0);
  EXPECT_EQ(second.hooks, "Init Open Entered Exited Close ");
  EXPECT_FALSE(second.gameObject().IsActive());
  EXPECT_EQ(first.taps, 1);
  EXPECT_EQ(first.hooks, "Init Open Entered Paused Entered ");
  EXPECT_EQ(UIManager::GetNormalUICount(), 1);
}

TEST_F(UIManagerTest, ACloseWithoutAnimationLeavesTheWindowBelowPaused) {
  ProbeWindow& first = Open("First");
  // Second has arrived, and First has paused, before this close begins. Unlike the animated close
  // above, it does not bring back the window below.
  UIManager::CloseUIWindow(Open("Second"), false);
  RunFor(kSlide);
  EXPECT_EQ(first.windowStatus, Status::Pause);
}

TEST_F(UIManagerTest, AHigherLayerTakesTheTapsAndPausesNothing) {
  // The popup opens first and still ends up above First: the layer decides, not the order of
  // opening, and ShownWindows lists the lower layer first.
  ProbeWindow& popup = Open("Popup");
  ProbeWindow& first = Open("First");
  Press(first, "Ok");
  EXPECT_EQ(popup.taps, 1);
  EXPECT_EQ(first.taps, 0);
  EXPECT_EQ(popup.windowStatus, Status::Open);
  EXPECT_THAT(UIManager::ShownWindows(), ElementsAre(&first, &popup));
}

TEST_F(UIManagerTest, AClosedWindowIsUsedAgainUntilMemoryIsFreed) {
  const Ref<ProbeWindow> window = Open("First");
  UIManager::CloseUIWindow("First", false);
  EXPECT_EQ(&Open("First"), window.Get());
  // OnOpen adds the click listener at each opening, so one tap counting once shows that the close
  // dropped the earlier listener.
  Press(window, "Ok");
  EXPECT_EQ(window->taps, 1);
  EXPECT_EQ(window->hooks, "Init Open Entered Close Open Entered ");

  UIManager::CloseUIWindow("First", false);
  MemoryManager::FreeMemory();
  Step();
  EXPECT_FALSE(window);
  EXPECT_EQ(Open("First").hooks, "Init Open Entered ");
}

TEST_F(UIManagerTest, TheTopWindowDoesNotOpenTwiceButACoveredOneDoes) {
  Open("First");
  EXPECT_FALSE(UIManager::OpenUIWindow("First"));
  Open("Second");
  ProbeWindow& twin = Open("First");
  // A second window of a name that is still open gets a numbered key, by which it can be told from
  // the first.
  EXPECT_EQ(twin.UIEventKey(), "First1");
  EXPECT_EQ(&UIManager::GetUIWindowByEventKey("First1"), &twin);

  Open("Popup");
  UIManager::CloseAllUI(false);
  EXPECT_TRUE(UIManager::ShownWindows().empty());
  EXPECT_EQ(UIManager::GetNormalUICount(), 0);
}

TEST_F(UIManagerTest, CallbacksAndEventsFollowTheAnimations) {
  std::vector<UIEvent> events;
  for (const UIEvent event : {UIEvent::OnInit, UIEvent::OnOpen, UIEvent::OnCompleteEnterAnim,
                              UIEvent::OnStartExitAnim, UIEvent::OnClose}) {
    UISystemEvent::RegisterEvent("First", event, [&events, event] { events.push_back(event); });
  }
  int heard = 0;
  const auto listen = [&](UIWindowBase&, const Arguments& objs) {
    heard = std::any_cast<int>(objs[0]);
  };

  UIManager::OpenUIAsync("First", listen, {7});
  // The callback waits for the end of the enter animation, which lies between 0.22 s and 0.32 s
  // after the opening.
  RunFor(0.22f);
  EXPECT_EQ(heard, 0);
  RunFor(0.1f);
  EXPECT_EQ(heard, 7);
  Open("Popup");
  UIManager::CloseUIWindow("First", true, listen, {8});
  RunFor(kSlide);
  EXPECT_EQ(heard, 8);
  EXPECT_THAT(events, ElementsAre(UIEvent::OnInit, UIEvent::OnOpen, UIEvent::OnCompleteEnterAnim,
                                  UIEvent::OnStartExitAnim, UIEvent::OnClose));
}

TEST_F(UIManagerTest, AWindowReopenedInMidSlideEndsUpOnScreen) {
  ProbeWindow& first = Open("First");
  // Not the fixture's Open: the slide must still be under way when everything is closed. A window
  // reopened at a half-way position could leave its button where the tap misses it.
  UIManager::OpenUIWindow("Second");
  UIManager::CloseAllUI(false);
  Open("First");
  Press(first, "Ok");
  EXPECT_EQ(first.taps, 1);
}

TEST_F(UIManagerTest, AWindowReturnsEvenWhenItsCoverLeavesBeforeItHasPaused) {
  Template::Register(UIManager::TemplatePath("Instant"), [](GameObject& root) {
    kit::Window(root.Add<InstantWindow>(), UIType::Normal);
  });
  ProbeWindow& first = Open("First");
  // The cover leaves once when First has barely begun to pause, and once later. Both times First
  // must come back and take a tap, which makes two.
  for (const float covered : {0.02f, 0.2f}) {
    UIManager::OpenUIWindow("Instant");
    RunFor(covered);
    UIManager::CloseUIWindow("Instant");
    RunFor(kSlide);
    EXPECT_EQ(first.windowStatus, Status::Open) << covered;
    Press(first, "Ok");
  }
  EXPECT_EQ(first.taps, 2);
}

TEST_F(UIManagerTest, AWindowClosedOnItsWayInStaysClosed) {
  const Ref<UIWindowBase> window = UIManager::OpenUIWindow("First");
  UIManager::CloseAllUI(false);
  // Gives the interrupted enter animation the time in which it would have ended; it must not set
  // the status back to Open.
  RunFor(kSlide);
  EXPECT_EQ(window->windowStatus, Status::Close);
}

TEST_F(UIManagerTest, FailingHooksAndCallbacksAreLoggedAndStopNothing) {
  ExpectError("First OnOpen Exception: jammed");
  ExpectError("late failure");
  ExpectError("CloseUIWindow Error UI ->First<-  not Exist!");
  // Creating does not open, so the flag is set before OnOpen runs. Open then uses this very
  // window, or the jammed error could not appear.
  dynamic_cast<ProbeWindow&>(UIManager::CreateUIWindow("First")).failsToOpen = true;
  ProbeWindow& window = Open("First");
  EXPECT_EQ(window.windowStatus, Status::Open);

  UIManager::CloseUIWindow(window, true, [] { throw std::runtime_error("late failure"); });
  RunFor(kSlide);
  EXPECT_EQ(UIManager::GetNormalUICount(), 0);
  // Closing a window that is not open only logs an error when done by name, but throws when done
  // by reference.
  UIManager::CloseUIWindow("First");
  EXPECT_THAT([&] { UIManager::CloseUIWindow(window); },
              ThrowsMessage<std::logic_error>(HasSubstr("dont find UI name: ->First<-")));
}

TEST_F(UIManagerTest, GameUIWindowsAndUnknownCamerasAreRefused) {
  RegisterProbe("InGame", UIType::GameUI);
  EXPECT_THAT([] { UIManager::OpenUIWindow("InGame"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("does not support GameUI")));
  EXPECT_THAT([] { UIManager::GetCamera("Side"); },
              ThrowsMessage<std::runtime_error>("Dont Find UILayerData by Side"));
}

TEST_F(UIManagerTest, LaterCamerasStandFurtherBackAndTakeWindowsByKey) {
  ExpectError("UILayerManager :Camera is null!  key : Side index : 1");
  Template::Register("Test/Cameras", [](GameObject& root) {
    const auto entry = [&root](const std::string& key, bool hasCamera) {
      GameObject& base = root.AddChild(key);
      // Differs from what the manager assigns, 0 for index 0 and -2000 for index 1, so both checks
      // prove that it was set.
      base.localZ = 7;
      const auto layer = [&base](const char* name) { return Ref<GameObject>(base.AddChild(name)); };
      Ref<Camera> camera;
      if (hasCamera) camera = base.Add<Camera>(Camera::Role::Interface);
      return UILayerManager::UICameraData{key,           base,           camera,
                                          layer("Game"), layer("Fixed"), layer("Normal"),
                                          layer("Top"),  layer("PopUp")};
    };
    root.Add<UILayerManager>().UICameraList = {entry("Main", true), entry("Side", false)};
  });
  const UILayerManager& layers =
      GameObjectManager::CreateGameObject("Test/Cameras").Get<UILayerManager>();
  const auto& [main, side] = std::tie(layers.UICameraList[0], layers.UICameraList[1]);
  EXPECT_EQ(main.m_root->localZ, 0);
  EXPECT_EQ(side.m_root->localZ, -2000);

  ProbeWindow& window = Open("First");
  const Ref<GameObject> usual = window.gameObject().Parent();
  layers.SetLayer(window, "Side");
  EXPECT_EQ(window.gameObject().Parent(), side.m_NormalLayerParent);
  layers.SetLayer(window);
  EXPECT_EQ(window.gameObject().Parent(), main.m_NormalLayerParent);
  EXPECT_NE(usual, main.m_NormalLayerParent);
}

TEST_F(UIManagerTest, HidingTheOthersKeepsThemOpen) {
  ProbeWindow& first = Open("First");
  ProbeWindow& popup = Open("Popup");
  UIManager::HideOtherUI("First");
  EXPECT_EQ(popup.windowStatus, Status::Hide);
  // First gets this tap only because the popup above it is hidden. After ShowOtherUI the popup
  // takes the next one at the same spot.
  Press(first, "Ok");
  UIManager::ShowOtherUI("First");
  Press(popup, "Ok");
  EXPECT_EQ(first.taps, 1);
  EXPECT_EQ(popup.taps, 1);
}

}  // namespace
}  // namespace fp

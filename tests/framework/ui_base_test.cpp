/*
 * Checks what a window offers to the code that uses it: finding its objects by name, adding and
 * removing listeners, making child views, raising a button for a guide, and sliding children in
 * and out. Most tests open a ProbeWindow, act on it by name, and read its counters of taps and
 * refreshes.
 */
#include "window_test.h"

namespace fp {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using UIBaseTest = WindowTest;

TEST_F(UIBaseTest, TheObjectTableSkipsEmptyEntriesAndNamesakes) {
  ExpectError("CreateObjectTable ContainsKey ->Twin<-");
  GameObject& object = GameObject::Create("View");
  UIBase& view = object.Add<UIBase>();
  GameObject& twin = object.AddChild("Twin", {3, 4});
  // Entry 1 is null and entry 2 repeats a name. Both are logged and skipped, so "Twin" stays bound
  // to the first object.
  view.m_objectList = {twin, nullptr, object.AddChild("Twin")};
  view.Init(0);

  EXPECT_EQ(LogCount("View m_objectList[1] is Null !"), 1);
  EXPECT_EQ(&view.GetGameObject("Twin"), &twin);
  EXPECT_EQ(view.GetGameObjectPostion("Twin"), Vec2(3, 4));
  const auto failsWith = [](const char* text) {
    return ThrowsMessage<std::exception>(HasSubstr(text));
  };
  EXPECT_THAT([&] { view.GetGameObject("Nobody"); }, failsWith("View dont find ->Nobody<-"));
  EXPECT_THAT([&] { view.GetImage("Twin"); }, failsWith(" GetImage ->Twin<- is Null !"));

  GameObject& apple = object.AddChild("Apple");
  view.m_objectList = {twin, nullptr, apple, twin};
  view.ClearObject();
  // The null and the repeated twin are gone, and Apple now stands before Twin.
  EXPECT_THAT(view.m_objectList, ::testing::ElementsAre(&apple, &twin));
  Destroy(twin);
  Step();
  // The table still has the name but its object is dead, which gives a different message from a
  // name that was never there.
  EXPECT_THAT([&] { view.GetGameObject("Twin"); }, failsWith("View m_objects[Twin] is null !!"));
}

TEST_F(UIBaseTest, ListenersEndOneByOneOrAllAtClosing) {
  ProbeWindow& window = Open("First");
  int clicks = 0, events = 0;
  const UIBase::ClickHandler count = [&] { ++clicks; };
  window.AddOnClickListener("Ok", count, "extra");
  window.AddEventListener(GameEventEnum::GuidChange, [&] { ++events; });
  // Added twice without a handler, yet one dispatch refreshes the window once.
  window.AddEventListener(GameEventEnum::GuidChange);
  window.AddEventListener(GameEventEnum::GuidChange);

  Press(window, "Ok");
  // Removal needs the same name, handler and argument as the adding. The window's own listener on
  // the button stays, so taps reaches 2 while clicks stops at 1.
  window.RemoveOnClickListener("Ok", count, "extra");
  Press(window, "Ok");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(window.taps, 2);
  EXPECT_THROW(window.RemoveOnClickListener("Ok", count, "extra"), std::runtime_error);

  GlobalEvent::DispatchEvent(GameEventEnum::GuidChange);
  UIManager::CloseUIWindow(window);
  GlobalEvent::DispatchEvent(GameEventEnum::GuidChange);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(window.refreshes, 1);
}

TEST_F(UIBaseTest, ChildViewsAreFoundByNameIndexAndKey) {
  Template::Register("Rows/Row", [](GameObject& row) { row.Add<UIBase>(); });
  ProbeWindow& window = Open("First");
  const Ref<UIBase> first = window.CreateItem("Rows/Row", "Dialog");
  const Ref<UIBase> second = window.CreateItem("Rows/Row", "Dialog");

  EXPECT_EQ(&window.GetItemByIndex("First0_Row", 1), second.Get());
  // The key is the item's name followed by its index: "First0_Row" and 1.
  EXPECT_EQ(&UIManager::GetUIBaseByEventKey("First0_Row1"), second.Get());
  EXPECT_EQ(&window.GetItem("Dialog.Ok.OkText"), &window.GetGameObject("OkText"));
  window.DestroyItem(first);
  // With the first row destroyed, the shared name leads to the second.
  EXPECT_EQ(&window.GetItem("First0_Row"), &second->gameObject());
  window.CleanItem();
  Step();
  EXPECT_FALSE(first || second);
  EXPECT_THROW(window.GetItem("First0_Row"), std::runtime_error);
  // Cleaning also restarts the numbering, so the next item gets 0 again.
  EXPECT_EQ(window.CreateItem("Rows/Row", "Dialog").UIID(), 0);
}

TEST_F(UIBaseTest, GuideModeRaisesAButtonAboveAMaskUntilItIsCleared) {
  ProbeWindow& window = Open("First");
  Open("Popup");
  window.SetGuideMode("Ok");
  Press(window, "Ok");
  window.ClearGuideModel();
  Press(window, "Ok");
  // One tap from two presses: in guide mode the button lies above the popup and can be pressed,
  // and once that is cleared the popup covers it again.
  EXPECT_EQ(window.taps, 1);
  EXPECT_FALSE(window.GetGameObject("Ok").Get<Canvas>());
}

TEST_F(UIBaseTest, AChildSlidesOutAndBackToItsRecordedPlace) {
  ProbeWindow& window = Open("First");
  GameObject& button = window.GetGameObject("Ok");
  window.MoveOutByLeft("Ok", 0.2f);
  RunFor(0.4f);
  EXPECT_EQ(button.AnchoredPosition(), Vec2(-1000, -180));
  window.MoveInByUp("Ok", 0.2f);
  // Set at once, before any frame runs: the slide starts 1000 above the recorded place (0, -180),
  // not from where the last slide left the button.
  EXPECT_EQ(button.AnchoredPosition(), Vec2(0, 820));
  RunFor(0.6f);
  EXPECT_EQ(button.AnchoredPosition(), Vec2(0, -180));
}

}  // namespace
}  // namespace fp

/*
 * Checks the toast, the rectangle helpers, text and angle conversions, cross-fades, camera shakes
 * and the recycling scroll list. Objects that need a screen hang under the fixture's canvas, which
 * measures 720 by 1280 with y pointing up. Timed behaviour is tested by letting frames or seconds
 * pass and comparing the state between them.
 */
#include <set>

#include "engine/animation/skeleton.h"
#include "engine/system/input.h"
#include "framework/core/camera_tool.h"
#include "framework/core/expand_method.h"
#include "framework/ui/dynamic_scroll_view.h"
#include "framework/ui/layout_rect_ex.h"
#include "framework/ui/toast.h"
#include "window_test.h"

namespace fp {
namespace {

class UiUtilitiesTest : public WindowTest {
 protected:
  // The canvas member is initialised before this body runs, although it is declared below.
  UiUtilitiesTest() { canvas.Add<ScreenCanvas>(0); }

  GameObject& canvas = GameObject::Create("Canvas");
};

TEST_F(UiUtilitiesTest, ToastsShowOneAtATimeOnABackgroundThatFits) {
  kit::ToastBanner(canvas);
  Toast& toast = Toast::instance;
  const Text& text = toast.messageTransform->Get<Text>();
  const auto shown = [&] { return text.gameObject().IsActive() ? text.text : ""; };
  EXPECT_EQ(shown(), "");

  toast.ShowMessage("One", 1.5f);
  toast.ShowMessage(std::string(200, 'm'), 1.5f);
  EXPECT_NEAR(toast.backgroundTransform->Size().x, text.PreferredWidth() + 30, 0.01f);
  // Each message takes a little longer than its 1.5 s: the first is still up at 1.55 s, the second
  // has replaced it by 1.7 s, and by 3.35 s both are gone.
  RunFor(1.55f);
  EXPECT_EQ(shown(), "One");
  RunFor(0.15f);
  EXPECT_EQ(shown().size(), 200u);
  EXPECT_LT(toast.backgroundTransform->Size().x, 720);
  RunFor(1.65f);
  EXPECT_EQ(shown(), "");

  toast.gameObject().SetActive(false);
  EXPECT_FALSE(Toast::instance);
}

TEST_F(UiUtilitiesTest, RectanglesAreSizedAboutTheirPivotOrAlongAnEdge) {
  GameObject& rect = canvas.AddChild("Rect", {}, {100, 50}).SetPivot({0, 1});
  const auto expectAt = [&](Rect expected) {
    const Rect actual = LayoutRectEx::getScreenRect(rect);
    EXPECT_LT(Distance(actual.min, expected.min) + Distance(actual.max, expected.max), 0.01f);
  };
  // The pivot is the top left corner and stays at the canvas centre, (360, 640), so the new size
  // reaches right to 480 and down to 590.
  LayoutRectEx::setSize(rect, {120, 50});
  expectAt({{360, 590}, {480, 640}});
  LayoutRectEx::setSizeFromRight(rect, 0.25f);
  expectAt({{540, 0}, {720, 1280}});
  LayoutRectEx::setSizeFromBottom(rect, 0.5f);
  expectAt({{0, 0}, {720, 640}});
  LayoutRectEx::setFullSize(rect);
  // The order is left, top, right, bottom: x runs from 10 to 720 - 30 = 690, and y from 40 to 1280
  // - 20 = 1260.
  LayoutRectEx::setOffset(rect, 10, 20, 30, 40);
  expectAt({{10, 40}, {690, 1260}});
  EXPECT_TRUE(LayoutRectEx::inScreenRect(canvas, rect));
  EXPECT_FALSE(LayoutRectEx::inScreenRect(rect, canvas));
}

TEST_F(UiUtilitiesTest, ValuesBecomeTextsAndDirectionsTurn) {
  EXPECT_EQ(ExpandMethod::ToSaveString(Vec3{1, 0.5f, 2}), "1|0.5|2");
  EXPECT_EQ(ExpandMethod::ToSaveString(std::vector<std::string>{"a", "", "c"}), "a||c");
  const Vec3 direction{3, 1, -2};
  // A turn by 70 is read back as 360 - 70 = 290, because the two methods count in opposite senses.
  EXPECT_NEAR(
      ExpandMethod::GetRotationAngle(direction, ExpandMethod::Vector3RotateInXZ2(direction, 70)),
      290, 0.01f);
}

TEST_F(UiUtilitiesTest, ACrossFadeReportsItsProgress) {
  Rig rig({{.name = "root"}});
  rig.Add("idle", 5);
  rig.Add("wave", 5);
  Skeleton& skeleton = canvas.Add<Skeleton>(std::move(rig));
  skeleton.Play("idle");
  Step();
  ExpandMethod::CustomCrossFade(skeleton, "wave", 1);
  RunFor(0.5f);
  EXPECT_NEAR(ExpandMethod::GetCrossFadeProgress(skeleton), 0.5f, 0.03f);
}

TEST_F(UiUtilitiesTest, AShakeReplacesTheLastAndEndsWhereItBegan) {
  GameObject& camera = GameObject::Create("Camera").SetPosition({1, 2});
  CameraTool::shake(camera, 1, 5);
  CameraTool::shake(camera, 0.5f, 0.6f);
  Step(25);
  EXPECT_NE(camera.Position(), Vec2(1, 2));
  EXPECT_LT(Distance(camera.Position(), {1, 2}), 0.5f);
  // Frame 35 lies past the second shake's half second but within the first one's time, so standing
  // exactly at the start shows that the first was dropped.
  Step(10);
  EXPECT_EQ(camera.Position(), Vec2(1, 2));
}

struct Row : Component, IDynamicScrollViewItem {
  void onUpdateItem(int shown, int, bool) override { index = shown; }
  int index = -1;
};

TEST_F(UiUtilitiesTest, TheScrollListCoversItsViewportWithTheRightRowsBothWays) {
  constexpr float kRow = 100, kViewport = 450;
  const Template rowTemplate("Row", [&](GameObject& row) {
    row.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetSize({300, kRow}).Add<Row>();
  });
  GameObject& object =
      Template("List", [&](GameObject& root) {
        ScrollView& view = kit::Scroller(root, "View", {}, {300, kViewport}, {300, 0});
        view.gameObject().Add<DynamicVScrollView>().itemPrototype =
            rowTemplate.Instantiate(view.content);
      }).Instantiate(canvas);
  DynamicScrollView& list = object.GetInChildren<DynamicScrollView>();
  GameObject& content = list.Get<ScrollView>()->content;
  list.totalItemCount = 40;
  list.Init(0, 0);

  // Checks that each row touching the viewport has a live item at its place. With the content
  // scrolled to 130, the viewport ends at 580 and rows 1 to 5 must be there.
  const auto expectCovered = [&] {
    const float top = content.AnchoredPosition().y;
    std::set<int> live;
    for (Row& row : content.GetAllInChildren<Row>()) {
      if (!row.gameObject().IsActive()) continue;
      EXPECT_EQ(row.gameObject().AnchoredPosition().y, -kRow * row.index);
      EXPECT_LT(row.index, list.totalItemCount);
      live.insert(row.index);
    }
    for (int index = 0; index < list.totalItemCount; ++index) {
      if ((index + 1) * kRow > top && index * kRow < top + kViewport) {
        ASSERT_TRUE(live.contains(index)) << "row " << index << " at " << top;
      }
    }
  };
  const auto dragBy = [&](float pixelsPerFrame, int frames) {
    Vec2 finger{360, 640};
    Input::FeedPress(finger);
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      expectCovered();
      Input::FeedMove(finger += Vec2{0, pixelsPerFrame});
    }
    Input::FeedRelease(finger);
    // Lets the list come to rest after the release, since the drags go further than the content
    // reaches.
    RunFor(3);
    expectCovered();
  };

  dragBy(37, 110);
  EXPECT_NEAR(content.AnchoredPosition().y, 40 * kRow - kViewport, 1);
  // Growing the list while it rests at its end moves it along to the new end, from 3550 to 4550.
  list.totalItemCount = 50;
  Step();
  EXPECT_NEAR(content.AnchoredPosition().y, 50 * kRow - kViewport, 1);
  expectCovered();
  // At 260 pixels a frame more than two rows pass between frames, so items must be reassigned
  // several at a time.
  dragBy(-260, 25);
  EXPECT_NEAR(content.AnchoredPosition().y, 0, 1);
  // The prototype and seven recycled items serve all 50 rows.
  EXPECT_EQ(content.ChildCount(), 1 + 7);
}

}  // namespace
}  // namespace fp

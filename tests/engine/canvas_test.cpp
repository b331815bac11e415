/*
 * Checks layout, drawing order and input of the user interface on a default screen of 720 by 1280,
 * whose middle is {360, 640}. Each test builds objects under one canvas of order 10, then either
 * asks the Stage what is visible and where, or feeds Input and steps frames. Fed input takes
 * effect only in a later Step, so feeding and stepping have to alternate as the helpers do.
 * Buttons made by the fixture share one click counter.
 */
#include "engine/ui/canvas.h"
#include "engine/render/stage.h"
#include "engine/system/device.h"
#include "engine/system/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using ::testing::ElementsAre;

class CanvasTest : public EngineTest {
 protected:
  CanvasTest() { canvas.Add<ScreenCanvas>(10); }

  static GameObject& Tile(GameObject& parent, std::string name, Vec2 position = {}) {
    GameObject& tile = parent.AddChild(std::move(name), position, {100, 100});
    tile.Add<Image>(Sprite::White());
    return tile;
  }
  // Names in drawing order, from the back to the front, without what lies off the screen.
  static std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (const auto& item : Stage::Visible()) names.push_back(item.visual->gameObject().name);
    return names;
  }
  Button& CountingButton(GameObject& parent, Vec2 position = {}) {
    Button& button = parent.AddChild("Button", position, {200, 100}).Add<Button>();
    button.onClick.Add([this] { ++clicks; });
    return button;
  }
  // Spreads the movement over ten frames, as a finger would, so that widgets see a drag and not a
  // jump. The last move and the release reach the same Step, and one more frame follows.
  static void Drag(Vec2 from, Vec2 to) {
    Input::FeedPress(from);
    for (int frame = 1; frame <= 10; ++frame) {
      Step();
      Input::FeedMove(Lerp(from, to, frame / 10.f));
    }
    Input::FeedRelease(to);
    Step(2);
  }

  GameObject& canvas = GameObject::Create("Canvas");
  int clicks = 0;
};

TEST_F(CanvasTest, AnchorsFollowTheScreenAndReparentingKeepsThePlace) {
  GameObject& corner = canvas.AddChild("Corner", {-10, -10}, {100, 50});
  corner.SetAnchor({1, 1}).SetPivot({1, 1});
  // The scale is the smaller of the two ratios to 720 by 1280: 1080 / 720 = 1.5 on the tall
  // screen, 1024 / 1280 = 0.8 on the wide one. The corner's far end lies 10 + 100 and 10 + 50
  // units in from the top right, hence {110, 60}.
  for (const auto& [width, height, scale] : {std::tuple{1080, 2340, 1.5f}, {768, 1024, 0.8f}}) {
    Screen::width = width;
    Screen::height = height;
    Stage::Visible();
    EXPECT_LT(Distance(Stage::ScreenRect(corner).min, Screen::Size() - Vec2{110, 60} * scale),
              0.01f);
  }

  const Rect before = Stage::ScreenRect(corner);
  // The new parent is moved, doubled and turned, so the child's own position, scale and rotation
  // must all make up for it. Checking both corners catches a wrong size as well as a wrong place.
  corner.SetParent(GameObject::Create("Elsewhere").SetPosition({3, 4}).SetScale(2).SetRotation(30));
  EXPECT_LT(Distance(Stage::ScreenRect(corner).min, before.min), 0.01f);
  EXPECT_LT(Distance(Stage::ScreenRect(corner).max, before.max), 0.01f);
}

TEST_F(CanvasTest, SpritesAndCanvasesShareOneOrder) {
  // The inner canvas goes onto "raised" and lifts its child along with it to 30, above the sprite
  // at 20, though both were added first.
  Tile(Tile(canvas, "raised"), "with it").Parent()->Add<Canvas>(30);
  Tile(Tile(canvas, "parent"), "child");
  Tile(canvas, "off screen", {0, 2000});
  GameObject::Create("between").Add<SpriteRenderer>(Sprite::White(), 20);
  GameObject::Create("world").Add<SpriteRenderer>(Sprite::White());
  EXPECT_THAT(Shown(), ElementsAre("world", "parent", "child", "between", "raised", "with it"));
}

TEST_F(CanvasTest, ACullingParentShowsJustWhatAPlainOneDoes) {
  GameObject& list = canvas.AddChild("List");
  // 37 and 200 share no factor, so the 200 tiles take 200 different heights, 90 apart, in an order
  // unlike that of the siblings: tile 1 is at 3330 and tile 2 at 6660. Culling by height must
  // therefore still give sibling order.
  for (int i = 0; i < 200; ++i) Tile(list, std::to_string(i), {0, i * 37 % 200 * 90});
  list.SetAnchoredPosition({0, -5000});
  std::vector<std::string> expected = Shown();

  list.CullChildren(50);
  EXPECT_EQ(Shown(), expected);
  // Moves a hidden tile into view once culling is on. It comes first in the list because it is the
  // first child.
  list.Child(0).SetPosition({});
  expected.insert(expected.begin(), "0");
  EXPECT_EQ(Shown(), expected);
}

TEST_F(CanvasTest, QuadsShareABatchOnlyWhereThatChangesNothing) {
  const Sprite other = Sprite::FromPicture("Other", {1, 1, {0, 0, 0, 255}});
  const auto batches = [] {
    DrawList list;
    Stage::Draw(list);
    return list.Batches().size();
  };
  Tile(canvas, "first");
  Tile(canvas, "second").Get<Image>()->sprite = other;
  // Clear of the second tile, so it can be drawn along with the first, whose picture it shares. At
  // x = 50 it overlaps the second, must be drawn after it and needs a third batch.
  GameObject& third = Tile(canvas, "third", {200, 0});
  EXPECT_EQ(batches(), 2u);
  third.SetAnchoredPosition({50, 0});
  EXPECT_EQ(batches(), 3u);
}

TEST_F(CanvasTest, TheTopmostTargetTakesThePressAndKeepsItFromTheWorld) {
  Button& button = CountingButton(canvas);
  // The button is 200 wide, so 99 from its middle is still just inside.
  TapAt({360 + 99, 640});
  EXPECT_EQ(clicks, 1);
  Drag({360, 640}, {360, 900});
  EXPECT_EQ(clicks, 1) << "released elsewhere";

  // Press and release arrive before a single frame. They are spread over two, so code that looks
  // once a frame misses neither.
  Input::FeedPress({5, 5});
  Input::FeedRelease({5, 5});
  Step();
  EXPECT_TRUE(Input::Pointer().held);
  Step();
  EXPECT_TRUE(Input::Pointer().released);

  // A later sibling that covers the screen and so lies above the button. The raw pointer still
  // reports the release, while the one meant for the world doesn't.
  canvas.AddChild("Mask").Stretch().Add<PointerTarget>();
  Tap(button.gameObject());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Input::RawPointer().released);
  EXPECT_FALSE(Input::Pointer().released);
}

TEST_F(CanvasTest, AStillPointerTapsWhatItPressedEvenWhenThatMovesOn) {
  Button& button = CountingButton(canvas);
  const auto tapWhile = [&](const std::function<void()>& change) {
    Input::FeedPress({360, 640});
    Step();
    change();
    Input::FeedRelease({360, 640});
    Step();
  };
  // The button is 100 high and goes up by 300, so the release falls on empty space. It still
  // counts, because the pointer itself stayed where it pressed.
  tapWhile([&] { button.gameObject().SetLocalPosition({0, 300}); });
  EXPECT_EQ(clicks, 1) << "it slid away beneath the pointer";

  GameObject& mask = canvas.AddChild("Mask").Stretch();
  mask.SetActive(false);
  mask.Add<PointerTarget>();
  tapWhile([&] { mask.SetActive(true); });
  EXPECT_EQ(clicks, 1) << "it was covered before the release";
}

TEST_F(CanvasTest, AScrollViewTakesOverADragCoastsAndStaysWithinItsEnds) {
  ScrollView& view = canvas.AddChild("View", {}, {400, 600}).Add<ScrollView>();
  view.gameObject().Add<ClipRect>();
  view.content = view.gameObject().AddChild("Content", {}, {400, 4000});
  CountingButton(view.content);
  // Its middle is 400 above that of the view, which ends at 300. The clip hides it from the
  // pointer as well as from the eye.
  Tap(CountingButton(view.content, {0, 400}).gameObject());  // outside the clip

  // Starts on the first button, which loses its click once the view takes over the drag.
  Drag({360, 640}, {360, 840});
  EXPECT_EQ(clicks, 0);
  const float atRelease = view.content->AnchoredPosition().y;
  EXPECT_NEAR(atRelease, 200, 30);
  RunFor(4);
  EXPECT_GT(view.content->AnchoredPosition().y, atRelease + 200);
  EXPECT_FALSE(view.IsMoving());

  // Far more than is left to scroll, so the content stops at its end, 1. The drag then pulls it
  // past that end, and it springs back when let go.
  Input::FeedWheel(100);
  RunFor(1);
  EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);
  Drag({360, 840}, {360, 440});
  EXPECT_GT(view.NormalizedPosition().y, 1);
  RunFor(2);
  EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);
}

TEST_F(CanvasTest, SliderToggleAndInputFieldAnswerToThePlayer) {
  Slider& slider = canvas.AddChild("Slider", {0, 300}, {400, 40}).Add<Slider>();
  // The slider spans x from 160 to 560, so 460 gives 300 / 400 = 0.75. The pointer ends above the
  // slider, and only its x counts.
  Drag({360, 940}, {460, 1000});
  EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);

  InputField& field = canvas.AddChild("Field", {}, {200, 60}).Add<InputField>();
  Toggle& toggle = canvas.AddChild("Toggle", {0, -300}, {60, 60}).Add<Toggle>();
  Tap(field.gameObject());
  // The last character takes several bytes in UTF-8, and one Backspace must remove all of them.
  Input::FeedText("12泡");
  Input::FeedKey(Key::Backspace);
  Step();
  Tap(toggle.gameObject());
  Input::FeedText("not focused");
  Step();
  EXPECT_EQ(field.text, "12");
  EXPECT_TRUE(toggle.IsOn());
}

TEST_F(CanvasTest, TwoFingersDragAndPinch) {
  Input::FeedFingers({{100, 100}, {200, 100}});
  Step();
  EXPECT_EQ(Input::Fingers().pinch, 1);
  // The fingers go from 100 to 200 apart, a pinch of 2, while the point midway between them goes
  // from {150, 100} to {160, 120}.
  Input::FeedFingers({{60, 120}, {260, 120}});
  Step();
  EXPECT_EQ(Input::Fingers().pinch, 2);
  EXPECT_EQ(Input::Fingers().drag, Vec2(10, 20));
}

}  // namespace
}  // namespace fp

/*
 * Checks text from layout to pixels: line breaking, shrinking, kerning, colour tags, outlines and
 * the pages of the glyph atlas. Layout tests read the shapes of a TextLayout directly, while
 * drawing tests put a Text on a canvas and measure or compare snapshots. The atlas tests use the
 * same shared GlyphAtlas as the drawn text and flood it with a W in shrinking sizes, which forces
 * a change of page under text that must look the same.
 */
#include "engine/ui/text.h"

#include <set>

#include "engine/render/glyph_atlas.h"
#include "engine/render/glyph_bitmap.h"
#include "engine/render/snapshot.h"
#include "engine/render/stage.h"
#include "engine/system/diagnostics.h"
#include "engine/system/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_layout.h"
#include "support/engine_test.h"

namespace fp {
namespace {

using ::testing::ElementsAre;
using TextTest = EngineTest;

Rect Box(float width, float height = 0) { return Rect::AroundPivot({width, height}); }

// The shapes of each line, each followed by `separator`.
std::vector<std::string> Lines(const TextLayout& layout, const std::string& separator = "") {
  std::vector<std::string> lines;
  // Infinity equals no real pen height, so the first shape opens a line. Spaces and blank lines
  // have no shapes and leave no trace in the result.
  float baseline = INFINITY;
  for (const TextLayout::Shape& shape : layout.shapes) {
    if (std::exchange(baseline, shape.pen.y) != shape.pen.y) lines.emplace_back();
    lines.back() += ToUtf8(shape.characters) + separator;
  }
  return lines;
}

// Around the pixels that are more than half white, from the screen's middle with y up.
Rect Ink(const Picture& picture) {
  // Empty until the first bright pixel, because a union that began with a default Rect would
  // stretch to the origin.
  std::optional<Rect> ink;
  for (int i = 0; i < picture.width * picture.height; ++i) {
    if (picture.rgba[i * 4] < 128) continue;
    // In a 4 by 4 picture, pixel 0 has its top left corner at (-2, 2) and covers (-2, 1) to (-1,
    // 2).
    const Vec2 corner{i % picture.width - picture.width / 2,
                      picture.height / 2 - i / picture.width};
    const Rect pixel{corner - Vec2{0, 1}, corner + Vec2{1, 0}};
    ink = ink.value_or(pixel).Union(pixel);
  }
  return ink.value_or(Rect{});
}

Text& AddText(const std::string& text, const TextStyle& style) {
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.Add<ScreenCanvas>(0);
  return canvas.AddChild("Text").Add<Text>(text, style);
}

TEST_F(TextTest, WrapsWhereEachScriptAllows) {
  const struct {
    const char* text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"Free all the elves", 40, {"Freeall", "theelves"}},
      {"a\n\nb", 40, {"a", "b"}},
      {"解救所有精灵", 40, {"解救所有", "精灵"}},
      {"解救所有，精灵", 40, {"解救所", "有，精灵"}},
      {"नकद इनाम", 30, {"नकद", "इनाम"}},
  };
  for (const auto& [text, width, lines] : cases) {
    // An ideograph of size 10 is 10 wide, so a width of 45 takes four. A comma may not open a line
    // and therefore pulls the ideograph before it down too. Height 0 sets no limit, or two lines
    // would not fit.
    const TextLayout layout = TextLayout::Of(text, {.size = 10, .wrap = true}, Box(width + 5));
    EXPECT_EQ(Lines(layout), lines);
    EXPECT_TRUE(layout.fits) << text;
  }
}

TEST_F(TextTest, ShrinksNoFurtherThanAllowed) {
  const TextLayout shrunk = TextLayout::Of("Congratulations", {.minSize = 10}, Box(150, 40));
  EXPECT_TRUE(shrunk.fits);
  EXPECT_NEAR(shrunk.bounds.Size().x, 148, 3);

  // The word would need a size below 30 to fit into 150, so the size stops at minSize and fits
  // reports the overflow.
  const TextLayout stuck = TextLayout::Of("Congratulations", {.minSize = 30}, Box(150, 40));
  EXPECT_FALSE(stuck.fits);
  EXPECT_EQ(stuck.size, 30);
  EXPECT_FALSE(TextLayout::Of("a b c d", {.wrap = true}, Box(30, 60)).fits);
}

TEST_F(TextTest, KeepsDevanagariWordsWholeAndFindsAFontForEachGlyph) {
  EXPECT_THAT(Lines(TextLayout::Of("₹5 क्षमा ￥∞金", {}, {}), "|"),
              ElementsAre("₹|5|क्षमा|￥|∞|金|"));
  EXPECT_THAT(Diagnostics::Get().missing, ElementsAre());
  // The two bytes after the emoji are not valid UTF-8. They stop nothing and are not reported as
  // missing glyphs.
  TextLayout::Of("🦔 \xff\xe4", {}, {});
  EXPECT_THAT(Diagnostics::Get().missing, ElementsAre("glyph U+1F994"));
}

TEST_F(TextTest, KernsAndColours) {
  const auto width = [](const char* text) { return TextLayout::Of(text, {}, {}).bounds.Size().x; };
  EXPECT_LT(width("AV"), width("A") + width("V") - 0.5f);

  // The second tag holds no complete colour, so it stays in the text as written, and its shapes
  // carry no colour of their own.
  const TextLayout layout = TextLayout::Of("a<color=#ff0000>b</color><color=#f>", {}, {});
  EXPECT_THAT(Lines(layout), ElementsAre("ab<color=#f>"));
  EXPECT_EQ(layout.shapes[1].color, Rgb(0xff0000));
  EXPECT_EQ(layout.shapes[2].color, std::nullopt);
}

TEST_F(TextTest, DrawsCapitalsCentredWithTheOutlineAroundThem) {
  Text& text = AddText("HOH", {.size = 100});
  const Rect letters = Ink(TakeSnapshot());
  EXPECT_LE(Length(letters.Center()), 1.5f);
  EXPECT_NEAR(letters.Size().y, 75, 3);

  text.style = {.size = 100, .outline = 10, .outlineColor = kWhite};
  const Rect outlined = Ink(TakeSnapshot());
  EXPECT_LE(Distance(outlined.min, letters.min - 10.f), 1.5f);
  EXPECT_LE(Distance(outlined.max, letters.max + 10.f), 1.5f);
}

// An outline grows each side of a glyph by its spread, and fills an eye it leaves only a speck of.
TEST_F(TextTest, GrowsGlyphsAndFillsTheEyesTheyAlmostClose) {
  FontFace& face = FontFace::For('o', Font::Latin);
  const auto eye = [&](float spread) {
    const Coverage o = RasteriseGrown(face, U"o", 40, spread);
    // Counts the pixels short of full opacity in the middle half of the glyph each way, so the
    // background outside the letter is left out.
    int open = 0;
    for (int y = o.height / 4; y < 3 * o.height / 4; ++y) {
      for (int x = o.width / 4; x < 3 * o.width / 4; ++x) open += o.alpha[y * o.width + x] < 255;
    }
    return std::pair{o.width, open};
  };
  const auto [thin, open] = eye(1);
  const auto [thick, speck] = eye(3.5f);
  const auto [thicker, filled] = eye(4);
  // The width grows by twice the added spread: 2 * 2.5 = 5 from 1 to 3.5, then 2 * 0.5 = 1 from
  // 3.5 to 4.
  EXPECT_NEAR(thick - thin, 5, 1);
  EXPECT_GT(open, 2 * speck);
  EXPECT_GT(speck, 0);
  EXPECT_NEAR(thicker - thick, 1, 1);
  EXPECT_EQ(filled, 0);
}

TEST_F(TextTest, MovesUnchangedToTheAtlasesNextPage) {
  AddText("Level 7", {.size = 60});
  const Picture before = TakeSnapshot();
  FontFace& face = FontFace::For('W', Font::Latin);
  const auto pageOf = [&](float size) {
    return GlyphAtlas::Shared().Get(face, U"W", size, 0).texture.lock();
  };
  // The strong reference keeps the old page alive, so no new page can take its address and pass
  // for it in the comparisons.
  const auto first = pageOf(200);
  for (float size = 199; pageOf(size) == first;) size -= 0.25f;
  EXPECT_TRUE(TakeSnapshot().rgba == before.rgba);
  EXPECT_NE(pageOf(200), first);
}

// Large glyphs are drawn again, small ones come back from what the atlas kept of them.
TEST_F(TextTest, LooksTheSameAfterTheAtlasHasStartedAfresh) {
  AddText("Level 7", {.size = 60});
  AddText("Gifts 7", {.size = 12}).gameObject().SetLocalPosition({0, -100});
  const Picture before = TakeSnapshot();
  FontFace& face = FontFace::For('W', Font::Latin);
  // This must stay a weak reference: a strong one would hold the old page, and expired() could not
  // become true. The bound on size ends the loop if the page survives anyway.
  const auto first = GlyphAtlas::Shared().Get(face, U"W", 200, 0).texture;
  for (float size = 199; !first.expired() && size > 0; size -= 0.25f) {
    GlyphAtlas::Shared().Get(face, U"W", size, 0);
  }
  ASSERT_TRUE(first.expired());
  EXPECT_TRUE(TakeSnapshot().rgba == before.rgba);
}

// Once half the new page is taken, glyphs stay where they are unless their text is split.
TEST_F(TextTest, ATextSplitBetweenTwoPagesMovesWhollyToThePresentOne) {
  Text& text = AddText("HOH", {.size = 60, .outline = 4});
  const auto pagesDrawn = [] {
    TakeSnapshot();
    DrawList list;
    Stage::Draw(list);
    std::set<const Texture*> pages;
    for (const DrawList::Batch& batch : list.Batches()) pages.insert(batch.texture.get());
    return pages;
  };
  const auto first = pagesDrawn();
  FontFace& face = FontFace::For('W', Font::Latin);
  const auto pageOf = [&](float size) {
    return GlyphAtlas::Shared().Get(face, U"W", size, 0).texture.lock().get();
  };
  float size = 200;
  while (first.contains(pageOf(size))) size -= 0.25f;
  // Eighty more glyphs, the first no larger than 99.75 and each 0.25 smaller, fill the new page
  // far enough that the text is left on its old one.
  for (int more = 0; more < 80; ++more) pageOf(size = std::min(size, 100.f) - 0.25f);
  ASSERT_EQ(pagesDrawn(), first);

  // X has to be added to the new page while H and O still lie on the old one, which is the split
  // that moves the text.
  text.text = "HOHX";
  const auto pages = pagesDrawn();
  EXPECT_EQ(pages.size(), 1u);
  EXPECT_NE(pages, first);
}

}  // namespace
}  // namespace fp

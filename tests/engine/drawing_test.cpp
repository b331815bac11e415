// Pixels, as the software renderer makes them.

#include "engine/render/snapshot.h"
#include "engine/system/files.h"
#include "support/engine_test.h"

namespace fp {
namespace {

constexpr int kSide = 400;
// One unit is one pixel in these tests, and the whole picture also serves as the clip.
const Rect kWhole{{0, 0}, {kSide, kSide}};

using Drawing = EngineTest;

// As 0xRRGGBB, y up.
uint32_t PixelAt(const Picture& picture, int x, int y) {
  // Rows are stored from the top down with four bytes a pixel, so y = 0 reads the last row, 399 in
  // a picture 400 high.
  const uint8_t* pixel = &picture.rgba[((picture.height - 1 - y) * picture.width + x) * 4];
  return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

// Renders what the callback paints, with no transform. Callbacks that take the Painter by value
// can change its blend and clip for themselves.
Picture Painted(const std::function<void(const Painter&)>& paint) {
  return TakeSnapshot(kSide, kSide, [&](DrawList& list) { paint({&list, {}, kWhole}); });
}

// As wide as an atlas page: red on the left and blue on the right.
Sprite RedAndBlue() {
  Picture picture{2048, 8};
  for (int i = 0; i < picture.width * picture.height; ++i) {
    const uint8_t red = i % picture.width < picture.width / 2 ? 255 : 0;
    picture.rgba.insert(picture.rgba.end(), {red, 0, static_cast<uint8_t>(255 - red), 255});
  }
  return Sprite::FromPicture("RedAndBlue", picture);
}

TEST_F(Drawing, SlicesMeetWithoutSeamOrOverlap) {
  const Picture picture = Painted([](const Painter& painter) {
    // The strips are half clear, so each pixel shows how often it was painted: 0 for a gap, about
    // 127 for once and about 191 for twice. The odd width puts the joints at ever different
    // fractions of a pixel, and each right edge is the same sum as the next left edge.
    for (float x = -0.3f; x < kSide; x += 13.37f) {
      painter.Draw(Sprite::White(), {{x, 0}, {x + 13.37f, kSide}}, kWhite.WithAlpha(0.5f));
    }
  });
  const uint32_t grey = PixelAt(picture, 5, 5);
  EXPECT_NEAR(grey & 0xff, 127, 2);
  for (int x = 0; x < kSide; ++x) ASSERT_EQ(PixelAt(picture, x, 200), grey) << x;
}

// A sprite of 6000 by 6000 is seen through a window of 400, so nearly all of it is cut away. What
// remains must still sample the right part of the texture when mirrored or turned.
TEST_F(Drawing, HugeSpritesKeepTheirPictureHoweverTheyAreTurned) {
  const struct {
    float degrees;
    Vec2 scale, towardsRed;
  } cases[] = {
      {0, {1, 1}, {-1, 0}}, {0, {-1, 1}, {1, 0}}, {90, {1, 1}, {0, -1}}, {45, {1, 1}, {-1, -1}}};
  for (const auto& test : cases) {
    const Vec2 middle = kWhole.Center();
    const Picture picture = Painted([&](const Painter& painter) {
      painter.Within(Affine::From(middle, test.degrees, test.scale))
          .Draw(RedAndBlue(), Rect::AroundPivot({6000, 6000}));
    });
    // One texel covers 6000 / 2048, about 3 pixels, so 10 pixels from the middle is already past
    // the blend of red into blue, and 190 is near the window's edge.
    for (const float distance : {10.f, 190.f}) {
      const Vec2 red = middle + test.towardsRed * distance, blue = 2.f * middle - red;
      EXPECT_GT(PixelAt(picture, red.x, red.y), 0xf00000u) << test.degrees;
      // Compares the whole colour as one number, so any red, or more than a trace of green, would
      // put it far outside the 8.
      EXPECT_NEAR(PixelAt(picture, blue.x, blue.y), 0xff, 8) << test.degrees;
    }
  }
}

TEST_F(Drawing, TurnedAndUnevenQuadsMeetWithoutSeamOrOverlap) {
  // The four quads share the hub and fill the square, and each inner edge is listed in opposite
  // directions by its two neighbours. The fill rule has to give a pixel on such an edge to one
  // side alone, whichever way the edge runs.
  const Vec2 hub{203.25f, 190.25f}, top{150.6f, kSide}, bottom{260.1f, 0};
  const std::array<Vec2, 4> quads[] = {{Vec2{0, 0}, bottom, hub, {0, 170}},
                                       {bottom, {kSide, 0}, {kSide, 230}, hub},
                                       {hub, {kSide, 230}, {kSide, kSide}, top},
                                       {Vec2{0, 170}, hub, top, {0, kSide}}};
  const Picture picture = Painted([&](const Painter& painter) {
    for (const auto& corners : quads) {
      painter.DrawQuad(Sprite::White()->texture, corners, {}, kWhite.WithAlpha(0.5f));
    }
  });
  for (int i = 0; i < kSide * kSide; ++i) ASSERT_NEAR(picture.rgba[i * 4], 128, 1) << i;
}

TEST_F(Drawing, FiltersAndTintsUpToTheEdgeAndNoFurther) {
  // Yellow that goes from clear on the left to opaque on the right.
  const Sprite fade = Sprite::FromPicture(
      "Fade", {2, 2, {255, 255, 0, 0, 255, 255, 0, 255, 255, 255, 0, 0, 255, 255, 0, 255}});
  // No width is a multiple of the four pixels that are painted at a time.
  for (const float width : {101.f, 101.5f}) {
    const Picture picture = Painted([&](const Painter& painter) {
      painter.Draw(Sprite::White(), kWhole, Rgb(0x0000ff));
      painter.Draw(fade, {{0, 0}, {width, 50}}, Rgb(0xff80ff));
    });
    // Halfway across, the sprite covers half. Its tint turns yellow into (255, 128, 0), and mixed
    // evenly with the blue below that gives (128, 64, 128).
    const uint32_t middle = PixelAt(picture, 50, 25);
    EXPECT_NEAR(middle >> 16, 128, 4);
    EXPECT_NEAR(middle >> 8 & 0xff, 64, 4);
    EXPECT_NEAR(middle & 0xff, 128, 4);
    // The last painted pixel is nearly opaque, so filtering at the right edge doesn't wrap round
    // to the clear left side. Pixel 101 goes unchecked, as the wider sprite ends in its middle.
    EXPECT_GT(PixelAt(picture, 100, 25), 0xf80000u);
    EXPECT_EQ(PixelAt(picture, 102, 25), 0x0000ffu);
  }
}

TEST_F(Drawing, ARowOfButtonsTakesNoMoreDrawCallsThanOne) {
  const Sprite face = Sprite::White(), label = RedAndBlue();
  DrawList list;
  const Painter painter{&list, {}, kWhole};
  for (float x = 0; x < kSide; x += 40) {
    // Buttons are 30 wide and 40 apart, so they never overlap and each layer can be gathered over
    // all ten. The upper face can't join the lower one, because the label lies between them.
    for (const Sprite& layer : {face, label, face}) painter.Draw(layer, {{x, 0}, {x + 30, 30}});
  }
  ASSERT_EQ(list.Batches().size(), 3u);
  for (const DrawList::Batch& batch : list.Batches()) EXPECT_EQ(batch.quads.size(), 10u);
}

TEST_F(Drawing, AClearedListLetsGoOfItsTextures) {
  DrawList list;
  // Watches the texture without keeping it alive. Once the block ends and the sprite is gone, the
  // list is the only possible owner left.
  std::weak_ptr<const Texture> texture;
  {
    const Sprite sprite = RedAndBlue();
    texture = sprite->texture;
    const Painter painter{&list, {}, kWhole};
    painter.Draw(Sprite::White(), kWhole);
    painter.Draw(sprite, kWhole);
  }
  list.Clear();
  // Draws one batch where there were two, so a texture left behind in storage kept for reuse would
  // still be found alive.
  Painter{&list, {}, kWhole}.Draw(Sprite::White(), kWhole);
  EXPECT_TRUE(texture.expired());
}

TEST_F(Drawing, ADamagedPageIsRefused) {
  const std::string file = TempFolder() + "/0.pam";
  EXPECT_THROW(Picture::ReadPage(file), std::runtime_error);
  // The header promises 2 by 1 pixels of 4 bytes, which makes 8, but only 4 follow.
  Files::Replace(file,
                 "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n1234");
  EXPECT_THROW(Picture::ReadPage(file), std::runtime_error);
}

TEST_F(Drawing, ClipsAndAdds) {
  const Picture picture = Painted([](Painter painter) {
    painter.Draw(Sprite::White(), kWhole, Rgb(0xff0000));
    painter.blend = Blend::Additive;
    painter.clip = {{0, 0}, {100, 50}};
    painter.Draw(Sprite::White(), kWhole, Rgb(0x0000ff));
  });
  // Red plus blue inside the clip. The clip takes in pixels 0 to 99 across and 0 to 49 up, so 100
  // and 50 are already outside.
  EXPECT_EQ(PixelAt(picture, 99, 49), 0xff00ffu);
  EXPECT_EQ(PixelAt(picture, 100, 49), 0xff0000u);
  EXPECT_EQ(PixelAt(picture, 99, 50), 0xff0000u);
}

// Opaque white on the left and half clear on the right, so that both halves are filtered.
Sprite HalfClear() {
  Picture picture{8, 8};
  for (int i = 0; i < picture.width * picture.height; ++i) {
    const uint8_t alpha = i % picture.width < picture.width / 2 ? 255 : 128;
    picture.rgba.insert(picture.rgba.end(), {255, 255, 255, alpha});
  }
  return Sprite::FromPicture("HalfClear", picture);
}

TEST_F(Drawing, NormalAndAdditiveQuadsShareADrawCallAndKeepTheirOrder) {
  const Sprite sprite = HalfClear();
  const auto paint = [&](Painter painter) {
    painter.Draw(sprite, kWhole, Rgb(0xff0000));
    painter.blend = Blend::Additive;
    painter.Draw(sprite, kWhole, Rgb(0x0000ff));
    painter.blend = Blend::Normal;
    painter.Draw(sprite, kWhole, Rgb(0x00ff00));
  };
  // A list of its own, just to count batches; the picture below is painted afresh.
  DrawList list;
  paint({&list, {}, kWhole});
  EXPECT_EQ(list.Batches().size(), 1u);

  const Picture picture = Painted(paint);
  // The left half is opaque, so the last quad, the green one, hides the others.
  EXPECT_EQ(PixelAt(picture, 50, 200), 0x00ff00u);
  // Red at half, blue added at half, then green over it at half.
  const uint32_t right = PixelAt(picture, 350, 200);
  // Step by step the right half is (128, 0, 0), then (128, 0, 128), then (64, 128, 64). Had the
  // blue been added last, it would have stayed at 128.
  EXPECT_NEAR(right >> 16, 64, 3);
  EXPECT_NEAR(right >> 8 & 0xff, 128, 3);
  EXPECT_NEAR(right & 0xff, 64, 3);
}

TEST_F(Drawing, PicturesSurvivePngAndBrokenOnesAreRefused) {
  // Nearly clear and nearly opaque pixels with odd colours, which would come back changed if
  // colour were multiplied by alpha on the way.
  const Picture picture{2, 1, {1, 2, 3, 4, 250, 251, 252, 253}};
  const std::string png = picture.EncodePng();
  EXPECT_EQ(Picture::Decode(png).value().rgba, picture.rgba);
  // Nothing at all, something that is no picture, and a PNG cut off shortly after its header.
  for (const std::string& broken : {std::string(), std::string("<html>"), png.substr(0, 40)}) {
    EXPECT_FALSE(Picture::Decode(broken));
  }
}

}  // namespace
}  // namespace fp

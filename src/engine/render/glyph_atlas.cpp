#include "engine/render/glyph_atlas.h"

#include <utility>

#include "engine/render/glyph_bitmap.h"

namespace fp {
namespace {

constexpr int kPageSide = 1024;
// Beyond these a glyph is drawn magnified. The widest, in pixels, leaves room for an outline.
constexpr float kLargestEm = 200, kWidestShape = 700;
constexpr float kSmallestEm = 4, kWidestSpread = 0.5f;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::Glyph GlyphAtlas::Get(FontFace& face, const std::u32string& shape, float pixelsPerEm,
                                  float spread) {
  const float largest = std::min(kLargestEm, kWidestShape / std::max(face.Advance(shape), 1.f));
  // Sizes and spreads that look alike share a picture.
  pixelsPerEm = std::max(std::round(std::min(pixelsPerEm, largest) * 4) / 4, kSmallestEm);
  const float spreadPixels = std::round(std::min(spread, kWidestSpread) * pixelsPerEm * 16) / 16;

  Key key{&face, shape, pixelsPerEm, spreadPixels};
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  const Glyph glyph = Pack(RasteriseGrown(face, shape, pixelsPerEm, spreadPixels), pixelsPerEm);
  glyphs_.emplace(std::move(key), glyph);
  return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const Coverage& coverage, float pixelsPerEm) {
  if (coverage.alpha.empty() || std::max(coverage.width, coverage.height) > kPageSide) return {};
  if (shelfX_ + coverage.width > kPageSide) {
    shelfY_ += std::exchange(shelfHeight_, 0);
    shelfX_ = 0;
  }
  if (!page_ || shelfY_ + coverage.height > kPageSide) StartPage();

  for (int y = 0; y < coverage.height; ++y) {
    uint8_t* row = &page_->pixels.rgba[((shelfY_ + y) * kPageSide + shelfX_) * 4];
    for (int x = 0; x < coverage.width; ++x)
      row[x * 4 + 3] = coverage.alpha[y * coverage.width + x];
  }
  ++page_->revision;

  const Vec2 corner{shelfX_, shelfY_}, size{coverage.width, coverage.height};
  const Vec2 bottomLeft{-coverage.originX, coverage.originY - coverage.height};
  shelfX_ += coverage.width;
  shelfHeight_ = std::max(shelfHeight_, coverage.height);
  return {page_,
          {corner / float{kPageSide}, (corner + size) / float{kPageSide}},
          {bottomLeft / pixelsPerEm, (bottomLeft + size) / pixelsPerEm}};
}

// A new texture, not a wiped one: quads already in this frame's list still need the old pixels.
void GlyphAtlas::StartPage() {
  fullPage_ = std::exchange(page_, std::make_shared<Texture>());
  std::erase_if(glyphs_, [this](const auto& entry) {
    return !fullPage_ || entry.second.texture.lock() != fullPage_;
  });
  shelfX_ = shelfY_ = shelfHeight_ = 0;

  // Clear but white, or filtering would darken the glyphs' edges.
  std::vector<uint8_t> rgba(kPageSide * kPageSide * 4, 255);
  for (size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 0;
  page_->pixels = {kPageSide, kPageSide, std::move(rgba)};
}

}  // namespace fp

#include "engine/render/glyph_atlas.h"

#include <sys/mman.h>
#include <unistd.h>

#include <utility>

#include "engine/render/glyph_bitmap.h"

namespace fp {
namespace {

constexpr int kPageSide = 1024;
// Beyond these a glyph is drawn magnified. The widest, in pixels, leaves room for an outline.
constexpr float kLargestEm = 200, kWidestShape = 700;
constexpr float kSmallestEm = 4, kWidestSpread = 0.5f;
// Up to this size a glyph is kept when its page goes, until they take this many bytes together.
constexpr float kLargestKeptEm = 32;
constexpr size_t kKeptBytes = 256 * 1024;

// Cheaper than rasterising the shape again.
Coverage CoverageOf(const GlyphAtlas::Glyph& glyph, float pixelsPerEm) {
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  const Vec2 corner = glyph.uv.min * float{kPageSide}, size = glyph.uv.Size() * float{kPageSide};
  Coverage coverage{whole(size.x), whole(size.y), whole(-glyph.bounds.min.x * pixelsPerEm),
                    whole(glyph.bounds.max.y * pixelsPerEm)};
  const auto page = glyph.texture.lock();
  for (int y = 0; y < coverage.height; ++y) {
    const uint8_t* row =
        &page->pixels.rgba[((whole(corner.y) + y) * kPageSide + whole(corner.x)) * 4];
    for (int x = 0; x < coverage.width; ++x) coverage.alpha.push_back(row[x * 4 + 3]);
  }
  return coverage;
}

// Clear but white, or filtering would darken the glyphs' edges.
Picture BlankPage() {
  constexpr size_t kBytes = kPageSide * kPageSide * 4;
  Picture page{kPageSide, kPageSide};
  page.rgba.reserve(kBytes);
  // Asking for the memory in one go is much quicker than touching it piece by piece.
  const auto address = reinterpret_cast<uintptr_t>(page.rgba.data());
  ::madvise(page.rgba.data() - address % ::getpagesize(), kBytes, MADV_POPULATE_WRITE);
  page.rgba.assign(kBytes, 255);
  for (size_t alpha = 3; alpha < kBytes; alpha += 4) page.rgba[alpha] = 0;
  return page;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::Glyph GlyphAtlas::Get(FontFace& face, const std::u32string& shape, float pixelsPerEm,
                                  float spread, bool gather) {
  const float largest = std::min(kLargestEm, kWidestShape / std::max(face.Advance(shape), 1.f));
  // Sizes and spreads that look alike share a picture.
  pixelsPerEm = std::max(std::round(std::min(pixelsPerEm, largest) * 4) / 4, kSmallestEm);
  const float spreadPixels = std::round(std::min(spread, kWidestSpread) * pixelsPerEm * 16) / 16;

  Key key{&face, shape, pixelsPerEm, spreadPixels};
  const auto known = glyphs_.find(key);
  const bool isNew = known == glyphs_.end();
  if (!isNew) {
    Glyph& glyph = known->second;
    const bool moves =
        !glyph.bounds.IsEmpty() && (IsMisplaced(glyph) || (gather && IsOnFullPage(glyph)));
    if (!moves) {
      glyph.moves = moves_;
      return glyph;
    }
    // Other texts hold copies of it, which should follow.
    ++moves_;
  }
  std::optional<Coverage> coverage;
  if (!isNew) {
    coverage = CoverageOf(known->second, pixelsPerEm);
  } else if (!(coverage = TakeKept(key))) {
    coverage = RasteriseGrown(face, shape, pixelsPerEm, spreadPixels);
  }
  Glyph glyph = Pack(*coverage, pixelsPerEm);
  glyph.moves = moves_;
  return glyphs_[std::move(key)] = glyph;
}

bool GlyphAtlas::IsOnFullPage(const Glyph& glyph) const {
  return !glyph.texture.owner_before(fullPage_) && !fullPage_.owner_before(glyph.texture);
}

// Only half the new page is given to moving glyphs of their own accord, or a screen with more text
// than a page holds would never settle.
bool GlyphAtlas::IsMisplaced(const Glyph& glyph) const {
  return glyph.texture.expired() || (IsOnFullPage(glyph) && shelfY_ < kPageSide / 2);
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
  const std::shared_ptr<Texture> dropped = std::exchange(fullPage_, page_);
  page_ = std::make_shared<Texture>();
  std::erase_if(glyphs_, [&](const auto& entry) {
    const auto& [key, glyph] = entry;
    const auto page = glyph.texture.lock();
    if (fullPage_ && page == fullPage_) return false;
    if (page && page == dropped && std::get<2>(key) <= kLargestKeptEm) {
      Keep(key, CoverageOf(glyph, std::get<2>(key)));
    }
    return true;
  });
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  page_->pixels = BlankPage();
}

void GlyphAtlas::Keep(const Key& key, Coverage coverage) {
  keptBytes_ += coverage.alpha.size();
  kept_.emplace_back(key, std::move(coverage));
  keptAt_[key] = std::prev(kept_.end());
  while (keptBytes_ > kKeptBytes) TakeKept(kept_.front().first);
}

std::optional<Coverage> GlyphAtlas::TakeKept(const Key& key) {
  const auto known = keptAt_.find(key);
  if (known == keptAt_.end()) return std::nullopt;
  Coverage coverage = std::move(known->second->second);
  keptBytes_ -= coverage.alpha.size();
  kept_.erase(known->second);
  keptAt_.erase(known);
  return coverage;
}

}  // namespace fp

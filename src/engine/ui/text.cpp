#include "engine/ui/text.h"

#include <fmt/core.h>

#include <utility>

#include "engine/render/glyph_atlas.h"
#include "engine/system/diagnostics.h"
#include "engine/system/log.h"
#include "engine/ui/text_layout.h"

namespace fp {
namespace {

// In ems: how far accents, tails and thickening may reach beyond the lines.
constexpr float kOverhang = 0.1f;

// While a text grows or shrinks it is drawn from a few sizes, an octave apart.
float CoarseSize(float pixelsPerEm) { return std::exp2(std::ceil(std::log2(pixelsPerEm))); }

// One coat of paint: a picture for each shape of the layout.
class Coat {
 public:
  void Forget() { glyphs_.clear(); }

  // Asks the atlas again for the pictures it should. `spread` is in ems.
  void Refresh(const TextLayout& layout, float pixelsPerEm, float spread, bool gather) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    glyphs_.resize(layout.shapes.size());
    for (size_t i = 0; i < glyphs_.size(); ++i) {
      GlyphAtlas::Glyph& glyph = glyphs_[i];
      if (atlas.IsStale(glyph) || (gather && atlas.IsOnFullPage(glyph))) {
        const TextLayout::Shape& shape = layout.shapes[i];
        glyph = atlas.Get(*shape.face, shape.characters, pixelsPerEm,
                          shape.face->Thickening() + spread, gather);
      }
    }
  }

  // Sets the first when one of its pictures is on the atlas's full page, the second when one is on
  // the present page.
  void NotePages(bool& onFullPage, bool& onPresentPage) const {
    for (const GlyphAtlas::Glyph& glyph : glyphs_) {
      if (!glyph.bounds.IsEmpty()) {
        (GlyphAtlas::Shared().IsOnFullPage(glyph) ? onFullPage : onPresentPage) = true;
      }
    }
  }

  // `snap` puts every pen on a whole pixel, which keeps the edges crisp.
  template <class ColorOf>
  void Paint(const Painter& painter, const TextLayout& layout, bool snap, ColorOf colorOf) const {
    for (size_t i = 0; i < glyphs_.size(); ++i) {
      const GlyphAtlas::Glyph& glyph = glyphs_[i];
      const auto texture = glyph.texture.lock();
      if (!texture) continue;

      const TextLayout::Shape& shape = layout.shapes[i];
      Painter atPen = painter.Within({{layout.size, 0}, {0, layout.size}, shape.pen});
      if (snap) {
        const float density = painter.list->density;
        const Vec2 pixel = atPen.toScreen.origin * density;
        atPen.toScreen.origin = Vec2{std::round(pixel.x), std::round(pixel.y)} / density;
      }
      atPen.Draw(texture, glyph.uv, glyph.bounds, colorOf(shape));
    }
  }

 private:
  std::vector<GlyphAtlas::Glyph> glyphs_;
};

}  // namespace

struct Text::Cache {
  // What the layout was made from.
  std::string text;
  TextStyle style;
  Rect box;
  TextLayout layout;
  bool reported = false;

  // How it was last drawn.
  std::optional<float> scale;
  Vec2 origin;
  float pixelsPerEm = 0;
  Coat outline, letters;
};

Text::Text(std::string text, TextStyle style)
    : text(std::move(text)), style(style), cache_(std::make_unique<Cache>()) {}

Text::~Text() = default;

float Text::PreferredWidth() const { return TextLayout::Of(text, style, {}).bounds.Size().x; }

float Text::PreferredHeight() const {
  TextStyle fullSize = style;
  fullSize.minSize = 0;
  return TextLayout::Of(text, fullSize, gameObject().LocalRect()).bounds.Size().y;
}

std::optional<Rect> Text::Bounds() const {
  const TextLayout& layout = Refreshed().layout;
  if (layout.shapes.empty()) return std::nullopt;
  Rect bounds = layout.bounds.Grown(style.outline + kOverhang * layout.size);
  bounds.min.y -= style.shadow;
  return bounds;
}

void Text::ReportIfClipped() const {
  Cache& cache = Refreshed();
  if (cache.layout.fits || std::exchange(cache.reported, true)) return;
  Diagnostics::Clipped(fmt::format("{}: {}", gameObject().Path(), text));
}

Text::Cache& Text::Refreshed() const {
  Cache& cache = *cache_;
  const Rect box = gameObject().LocalRect();
  if (cache.text == text && cache.style == style && cache.box == box) return cache;
  cache.text = text;
  cache.style = style;
  cache.box = box;
  cache.reported = false;
  cache.pixelsPerEm = 0;
  Guarded([&] { cache.layout = TextLayout::Of(text, style, box); });
  return cache;
}

void Text::Paint(const Painter& painter) {
  ReportIfClipped();
  Cache& cache = *cache_;
  const TextLayout& layout = cache.layout;
  const Affine& toScreen = painter.toScreen;
  const float scale = std::max(Length(toScreen.x), Length(toScreen.y)) * painter.list->density;
  if (layout.shapes.empty() || !(scale > 0)) return;

  const bool resizing = cache.scale && std::abs(scale - *cache.scale) > scale * 1e-4f;
  const bool atRest =
      !cache.scale || (!resizing && Distance(toScreen.origin, cache.origin) < 0.01f);
  cache.scale = scale;
  cache.origin = toScreen.origin;
  const float pixelsPerEm = resizing ? CoarseSize(layout.size * scale) : layout.size * scale;
  if (std::abs(pixelsPerEm - cache.pixelsPerEm) > 0.01f) {
    cache.pixelsPerEm = pixelsPerEm;
    cache.outline.Forget();
    cache.letters.Forget();
  }

  // A text whose pictures come from two pages of the atlas moves them all to the present one.
  const bool outlined = style.shadow != 0 || style.outline > 0;
  const auto refresh = [&](bool gather) {
    if (outlined) cache.outline.Refresh(layout, pixelsPerEm, style.outline / style.size, gather);
    cache.letters.Refresh(layout, pixelsPerEm, 0, gather);
  };
  refresh(false);
  bool onFullPage = false, onPresentPage = false;
  cache.outline.NotePages(onFullPage, onPresentPage);
  cache.letters.NotePages(onFullPage, onPresentPage);
  if (onFullPage && onPresentPage) refresh(true);

  // The outline and the shadow shrink with the letters. They fade faster than the letters, or they
  // would show through them and turn a fading text dark.
  const Color outlineColor = style.outlineColor * kWhite.WithAlpha(painter.tint.a);
  const auto paintOutline = [&](const Painter& with) {
    cache.outline.Paint(with, layout, atRest, [&](const auto&) { return outlineColor; });
  };
  if (style.shadow != 0) {
    paintOutline(painter.Within(Affine::From({0, -style.shadow * layout.size / style.size})));
  }
  if (style.outline > 0) paintOutline(painter);
  cache.letters.Paint(painter, layout, atRest,
                      [&](const auto& shape) { return shape.color.value_or(style.color); });
}

}  // namespace fp

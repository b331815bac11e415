// White pictures of glyphs, made when first asked for and packed into textures that all texts
// share. When those are full it starts afresh.
#pragma once

#include <map>
#include <tuple>

#include "engine/render/font_face.h"
#include "engine/render/sprite.h"

namespace fp {

class GlyphAtlas {
 public:
  struct Glyph {
    std::weak_ptr<Texture> texture;  // gone some time after the atlas has started afresh
    Rect uv;
    Rect bounds;  // in ems around the pen; empty for a blank
  };

  static GlyphAtlas& Shared();

  // `spread` is how far the shape is grown on every side, in ems.
  Glyph Get(FontFace& face, const std::u32string& shape, float pixelsPerEm, float spread);

  // It should be asked for again: its page has gone, or it can move to the present one.
  bool IsStale(const Glyph& glyph) const;

 private:
  using Key = std::tuple<FontFace*, std::u32string, float, float>;

  Glyph Pack(const Coverage& coverage, float pixelsPerEm);
  void StartPage();

  std::map<Key, Glyph> glyphs_;
  // The full page is kept a little longer, so that texts on screen need not all be made again.
  std::shared_ptr<Texture> page_, fullPage_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace fp

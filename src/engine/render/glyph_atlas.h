// White pictures of glyphs, made when first asked for and packed into textures that all texts
// share. When those are full it starts afresh, and glyphs move to the new page as they are asked
// for again. Small glyphs outlive their page as coverage, for they take little room and cost as
// much to make as large ones: captions that were off screen for a while come back without being
// rasterised again.
#pragma once

#include <list>
#include <map>
#include <optional>
#include <tuple>

#include "engine/render/font_face.h"
#include "engine/render/sprite.h"

namespace fp {

class GlyphAtlas {
 public:
  struct Glyph {
    std::weak_ptr<Texture> texture;  // gone some time after the atlas has started afresh
    Rect uv;
    Rect bounds;    // in ems around the pen; empty for a blank
    int moves = 0;  // how many glyphs had moved when this copy was made
  };

  static GlyphAtlas& Shared();

  // `spread` is how far the shape is grown on every side, in ems. `gather` moves it from the full
  // page to the present one whatever room is left there: a text drawn from two pages takes a draw
  // call wherever it changes between them, so it moves as a whole.
  Glyph Get(FontFace& face, const std::u32string& shape, float pixelsPerEm, float spread,
            bool gather = false);

  // It should be asked for again: its page has gone, it can move to the present one, or it may
  // have moved there since this copy was made.
  bool IsStale(const Glyph& glyph) const { return glyph.moves != moves_ || IsMisplaced(glyph); }
  bool IsOnFullPage(const Glyph& glyph) const;

 private:
  using Key = std::tuple<FontFace*, std::u32string, float, float>;

  bool IsMisplaced(const Glyph& glyph) const;
  Glyph Pack(const Coverage& coverage, float pixelsPerEm);
  void StartPage();
  void Keep(const Key& key, Coverage coverage);
  std::optional<Coverage> TakeKept(const Key& key);

  std::map<Key, Glyph> glyphs_;
  // Those let go with their page, the longest kept first.
  std::list<std::pair<Key, Coverage>> kept_;
  std::map<Key, std::list<std::pair<Key, Coverage>>::iterator> keptAt_;
  size_t keptBytes_ = 0;
  // The full page is kept a little longer, so that texts on screen need not all be made again.
  std::shared_ptr<Texture> page_, fullPage_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  int moves_ = 0;
};

}  // namespace fp

// Where each glyph of a text goes: mark-up, choice of fonts, wrapping, shrinking and alignment.
#pragma once

#include "engine/render/font_face.h"
#include "engine/ui/text.h"

namespace fp {

struct TextLayout {
  // What is drawn in one piece: a character, or a word whose letters join.
  struct Shape {
    FontFace* face;
    std::u32string characters;
    std::optional<Color> color;  // from mark-up
    Vec2 pen;                    // on the baseline
  };

  // A box without a width or height sets no limit in that direction.
  static TextLayout Of(std::string_view text, const TextStyle& style, const Rect& box);

  std::vector<Shape> shapes;  // without the blanks
  float size = 0;             // of the font, after shrinking
  Rect bounds;                // of the lines
  bool fits = true;
};

}  // namespace fp

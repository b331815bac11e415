// The game's fonts. Measures are in ems, so a layout is the same on every screen.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/font.h"

struct _TTF_Font;

namespace fp {

// How much of each pixel is covered, in rows from the top.
struct Coverage {
  int width = 0, height = 0;
  int originX = 0, originY = 0;  // the pen's place on the baseline, from the top left corner
  std::vector<uint8_t> alpha;
};

class FontFace {
 public:
  // The first font that has the character, asking `preferred` first. A character that none has is
  // reported as missing and goes to `preferred`, which shows a box.
  static FontFace& For(char32_t character, Font preferred);

  // `shape` is what is drawn in one piece: a character, or a word whose letters join.
  float Advance(const std::u32string& shape);
  float Kerning(char32_t left, char32_t right);
  Coverage Rasterise(const std::u32string& shape, int pixelsPerEm);

  // How far the letters are thickened on every side, so that all scripts look equally bold.
  float Thickening() const { return description_.thickening; }
  float LineHeight() const { return description_.lineHeight; }

 private:
  struct Description {
    const char* resource;
    const char* script;  // its ISO 15924 code
    float thickening, lineHeight;
  };

  explicit FontFace(Description description) : description_(description) {}

  bool Has(char32_t character);
  // Opens the file on first need.
  _TTF_Font* Opened();
  _TTF_Font* AtSize(int pixelsPerEm);
  int MeasuredWidth(const std::u32string& text);

  Description description_;
  std::string contents_;  // of the file, which the open font reads
  _TTF_Font* font_ = nullptr;
  int pixelsPerEm_ = 0;
  std::unordered_map<std::u32string, float> advances_;
};

}  // namespace fp

// Text laid out in its object's rectangle.
#pragma once

#include <memory>
#include <string>

#include "engine/render/font.h"
#include "engine/render/renderer.h"

namespace fp {

enum class Align { Start, Center, End };  // left to right, or top to bottom

// Lengths are in the object's units.
struct TextStyle {
  float size = 32;
  Color color;  // of the letters; the renderer's colour tints letters, outline and shadow
  float outline = 0;
  Color outlineColor = kBlack;
  float shadow = 0;  // how far below the text a copy of it in the outline's colour lies
  Align horizontal = Align::Center, vertical = Align::Center;
  bool wrap = false;
  float minSize = 0;  // above 0, the text shrinks as far as this to fit its box
  float lineSpacing = 1;
  Font font = Font::Latin;

  bool operator==(const TextStyle&) const = default;
};

// Understands "<color=#rrggbb>" and "</color>". A text that does not fit its box is reported as
// clipped; a box without a width or height sets no limit in that direction.
class Text : public Renderer {
 public:
  explicit Text(std::string text = {}, TextStyle style = {});
  ~Text() override;

  // On one line at full size, and wrapped to the box at full size.
  float PreferredWidth() const;
  float PreferredHeight() const;
  std::optional<Rect> Bounds() const override;
  // Drawing does this by itself; it is for whoever looks at the screen without drawing it.
  void ReportIfClipped() const;

  std::string text;
  TextStyle style;

 private:
  struct Cache;

  void Paint(const Painter& painter) override;
  // Lays the text out again if it, its style or its box has changed.
  Cache& Refreshed() const;

  std::unique_ptr<Cache> cache_;
};

}  // namespace fp

#include "engine/ui/text_layout.h"

#include <charconv>

#include "engine/system/utf8.h"

namespace fp {
namespace {

// In ems. Lines are centred on their capitals and digits, which is where the eye sees the middle.
constexpr float kCapHeight = 0.7f;
constexpr float kAfterRupee = 0.06f;  // the font lets the sign touch a digit
constexpr float kShrinkStep = 0.97f;
constexpr float kTolerance = 0.5f;  // by which a text may outgrow its box

// A shape before it has a place. Lengths are in ems.
struct Piece {
  TextLayout::Shape shape;
  float advance = 0;
  float kerning = 0;  // towards the piece before it on the same line

  char32_t First() const { return shape.characters.front(); }
  bool IsBlank() const { return First() == ' ' || First() == '\n'; }
};

struct Line {
  size_t begin, end;
  float width;  // in ems, without the blanks at its end
};

bool IsDevanagari(char32_t c) { return c >= 0x900 && c <= 0x97f; }
bool IsJoiner(char32_t c) { return c == 0x200c || c == 0x200d; }
bool IsChinese(char32_t c) { return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xffef); }

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U" ，。！？、：；）》」』”’…～％,.!?:;)%";
  constexpr std::u32string_view kNeverLast = U"（《「『“‘￥(";
  if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == ' ' || IsChinese(before) || IsChinese(after);
}

// Removes a tag from the front of `text` and applies it to the stack of colours.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
  constexpr std::string_view kOpen = "<color=#", kClose = "</color>";
  if (text.starts_with(kClose)) {
    if (!colors.empty()) colors.pop_back();
    text.remove_prefix(kClose.size());
    return true;
  }
  if (!text.starts_with(kOpen)) return false;
  uint32_t hex = 0;
  const char* digits = text.data() + kOpen.size();
  const auto count = std::from_chars(digits, text.data() + text.size(), hex, 16).ptr - digits;
  if ((count != 6 && count != 8) || !text.substr(kOpen.size() + count).starts_with('>')) {
    return false;
  }
  colors.push_back(count == 6 ? Rgb(hex) : Rgb(hex >> 8, (hex & 0xff) / 255.f));
  text.remove_prefix(kOpen.size() + count + 1);
  return true;
}

std::vector<Piece> Split(std::string_view text, Font font) {
  std::vector<Piece> pieces;
  std::vector<Color> colors;
  while (!text.empty()) {
    if (TakeTag(text, colors)) continue;
    char32_t character = TakeCharacter(text);
    if (character == '\t') character = ' ';
    if (character < ' ' && character != '\n') continue;

    const bool inWord = !pieces.empty() && IsDevanagari(pieces.back().First());
    if (inWord && (IsDevanagari(character) || IsJoiner(character))) {
      pieces.back().shape.characters += character;
    } else if (!IsJoiner(character)) {
      FontFace& face = FontFace::For(character == '\n' ? ' ' : character,
                                     IsDevanagari(character) ? Font::Devanagari : font);
      pieces.push_back({{&face, {character}}});
      if (!colors.empty()) pieces.back().shape.color = colors.back();
    }
  }
  return pieces;
}

void Measure(std::vector<Piece>& pieces) {
  const Piece* before = nullptr;
  for (Piece& piece : pieces) {
    FontFace& face = *piece.shape.face;
    if (piece.First() != '\n') piece.advance = face.Advance(piece.shape.characters);
    if (piece.First() == U'₹') piece.advance += kAfterRupee;
    const bool kerns =
        !piece.IsBlank() && !IsDevanagari(piece.First()) && !IsChinese(piece.First());
    if (kerns && before && before->shape.face == &face) {
      piece.kerning = face.Kerning(before->First(), piece.First());
    }
    before = kerns ? &piece : nullptr;
  }
}

// A word that is wider than `limit` gets a line of its own and sticks out.
std::vector<Line> BreakLines(const std::vector<Piece>& pieces, float limit) {
  std::vector<Line> lines;
  for (size_t begin = 0; begin < pieces.size(); begin = lines.back().end) {
    Line line{begin, begin, 0};
    std::optional<Line> atLastBreak;
    for (float pen = 0; line.end < pieces.size();) {
      const Piece& piece = pieces[line.end];
      if (line.width > 0 && !piece.IsBlank() &&
          MayBreakBetween(pieces[line.end - 1].First(), piece.First())) {
        atLastBreak = line;
      }
      pen += piece.kerning + piece.advance;
      if (!piece.IsBlank()) line.width = pen;
      if (line.width > limit && atLastBreak) {
        line = *atLastBreak;
        break;
      }
      ++line.end;
      if (piece.First() == '\n') break;
    }
    lines.push_back(line);
  }
  return lines;
}

// How much of the spare room lies before the text.
float ShareBefore(Align align) { return static_cast<float>(align) / 2; }

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, const Rect& box) {
  std::vector<Piece> pieces = Split(text, style.font);
  if (pieces.empty() || style.size <= 0) return {};
  Measure(pieces);
  float lineHeight = 0;
  for (const Piece& piece : pieces)
    lineHeight = std::max(lineHeight, piece.shape.face->LineHeight());
  const float pitch = lineHeight * style.lineSpacing;

  const auto limit = [](float side) { return side > 0 ? side + kTolerance : INFINITY; };
  const Vec2 room{limit(box.Size().x), limit(box.Size().y)};
  TextLayout layout{.size = style.size};
  std::vector<Line> lines;
  Vec2 block;  // one em for the first line, so that a box as high as the font's size holds it
  while (true) {
    lines = BreakLines(pieces, style.wrap ? room.x / layout.size : INFINITY);
    block = Vec2{std::ranges::max(lines, {}, &Line::width).width, 1 + pitch * (lines.size() - 1)};
    block *= layout.size;
    layout.fits = block.x <= room.x && block.y <= room.y;
    if (layout.fits || style.minSize <= 0 || layout.size <= style.minSize) break;
    layout.size = std::max(layout.size * kShrinkStep, style.minSize);
  }

  const Vec2 share{ShareBefore(style.horizontal), 1 - ShareBefore(style.vertical)};
  const Vec2 corner = box.min + (box.Size() - block) * share;
  layout.bounds = {corner, corner + block};
  float baseline = layout.bounds.max.y - layout.size * (1 + kCapHeight) / 2;
  for (const Line& line : lines) {
    float pen = corner.x + (block.x - line.width * layout.size) * share.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      Piece& piece = pieces[i];
      pen += piece.kerning * layout.size;
      piece.shape.pen = {pen, baseline};
      pen += piece.advance * layout.size;
      if (!piece.IsBlank()) layout.shapes.push_back(std::move(piece.shape));
    }
    baseline -= pitch * layout.size;
  }
  return layout;
}

}  // namespace fp

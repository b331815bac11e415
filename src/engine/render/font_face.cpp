#include "engine/render/font_face.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/system/diagnostics.h"
#include "engine/system/files.h"
#include "engine/system/resources.h"
#include "engine/system/sdl.h"
#include "engine/system/utf8.h"

namespace fp {
namespace {

// The library measures in whole pixels; at this size their rounding no longer matters.
constexpr int kMeasuringSize = 1000;

}  // namespace

FontFace& FontFace::For(char32_t character, Font preferred) {
  // In the order of Font. They stay open until the program ends.
  static auto& faces = *new std::array{
      FontFace({"Fonts/latin.ttf", "Latn", 0.016f, 1.2f}),
      FontFace({"Fonts/devanagari.ttf", "Deva", 0.002f, 1.35f}),
      FontFace({"Fonts/chinese.ttc", "Hani", 0.017f, 1.3f}),
  };
  FontFace& first = faces.at(static_cast<size_t>(preferred));
  if (first.Has(character)) return first;
  for (FontFace& face : faces) {
    if (face.Has(character)) return face;
  }
  Diagnostics::Missing(fmt::format("glyph U+{:04X}", static_cast<uint32_t>(character)));
  return first;
}

float FontFace::Advance(const std::u32string& shape) {
  if (const auto known = advances_.find(shape); known != advances_.end()) return known->second;
  // A measured width includes ink that overhangs either end, so the ends are made bars.
  const int width = MeasuredWidth(U'|' + shape + U'|') - MeasuredWidth(U"||");
  return advances_[shape] = static_cast<float>(width) / kMeasuringSize;
}

float FontFace::Kerning(char32_t left, char32_t right) {
  return Advance({left, right}) - Advance({left}) - Advance({right});
}

Coverage FontFace::Rasterise(const std::u32string& shape, int pixelsPerEm) {
  TTF_Font* font = AtSize(pixelsPerEm);
  const SdlPtr<SDL_Surface> surface(
      TTF_RenderUTF8_Blended(font, ToUtf8(shape).c_str(), {255, 255, 255, 255}));
  if (!surface) return {};  // it has no width

  // The library moves the pen inwards when ink would stick out at the left or the top.
  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, shape.front(), &left, nullptr, nullptr, &top, nullptr);
  Coverage coverage{surface->w, surface->h, std::max(0, -left),
                    std::max(TTF_FontAscent(font), top)};
  coverage.alpha.reserve(static_cast<size_t>(surface->w) * surface->h);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const uint32_t*>(surface->pixels) + y * surface->pitch / 4;
    for (int x = 0; x < surface->w; ++x) coverage.alpha.push_back(row[x] >> 24);
  }
  return coverage;
}

bool FontFace::Has(char32_t character) { return TTF_GlyphIsProvided32(Opened(), character); }

TTF_Font* FontFace::Opened() {
  if (font_) return font_;
  if (!TTF_WasInit()) Check(TTF_Init());
  // From memory: read from the file, every glyph would cost the library a few system calls.
  if (const auto file = Resources::Locate(description_.resource, {""})) {
    contents_ = Files::Read(*file);
    SDL_RWops* stream = SDL_RWFromConstMem(contents_.data(), static_cast<int>(contents_.size()));
    font_ = TTF_OpenFontRW(stream, /*freesrc=*/1, pixelsPerEm_ = kMeasuringSize);
  }
  if (!font_) throw std::runtime_error(fmt::format("Cannot open {}", description_.resource));
  TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  TTF_SetFontScriptName(font_, description_.script);
  return font_;
}

TTF_Font* FontFace::AtSize(int pixelsPerEm) {
  TTF_Font* font = Opened();
  if (pixelsPerEm != pixelsPerEm_) Check(TTF_SetFontSize(font, pixelsPerEm_ = pixelsPerEm));
  return font;
}

int FontFace::MeasuredWidth(const std::u32string& text) {
  int width = 0;
  Check(TTF_SizeUTF8(AtSize(kMeasuringSize), ToUtf8(text).c_str(), &width, nullptr));
  return width;
}

}  // namespace fp

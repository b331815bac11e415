/*
 * Renders a symbol's SVG to pixels and prepares them for texture filtering. Render draws with
 * Cairo into premultiplied words, converts them to straight alpha and then bleeds colour into the
 * transparent surroundings. Paste later copies the result onto a page with its edges repeated, and
 * WritePam stores that page. Pixels lie row by row without padding, which the Cairo surface, At
 * and the file writer all rely on.
 */
#include "bake_art/bitmap.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace fp::art {
namespace {

// The number of bleeding passes; each reaches one pixel further out.
constexpr int kBleedPixels = 4;

template <typename T, typename Release>
std::unique_ptr<T, Release> Own(T* object, Release release) {
  return {object, release};
}

// Cairo's pixels are premultiplied ARGB words.
Pixel Straighten(uint32_t argb) {
  // Adding half of alpha rounds to the nearest value: red 64 at alpha 128 becomes (64 * 255 + 64)
  // / 128 = 128. The cap keeps a colour above its alpha from wrapping round in a byte, and the
  // early return avoids a division by zero.
  const uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<uint8_t>(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

Bitmap Bitmap::Render(const Symbol& symbol, int max_side) {
  const auto fail = [&](const std::string& complaint) {
    throw std::runtime_error(fmt::format("{}: {} {}", symbol.where, symbol.path, complaint));
  };
  // Whole pixels, and at least one: 33 units at 1.5 pixels each are 49.5 and become 50. The
  // drawing is stretched to the rounded size.
  const double width = std::max(1.f, std::round(symbol.width * symbol.pixels_per_unit));
  const double height = std::max(1.f, std::round(symbol.height * symbol.pixels_per_unit));
  if (std::max(width, height) > max_side) {
    fail(fmt::format("is {}x{} pixels, more than a page holds: lower its data-scale", width,
                     height));
  }
  Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));

  // Cairo draws straight into this buffer, so it is declared before the surface and outlives it.
  std::vector<uint32_t> words(bitmap.pixels_.size());
  const auto surface = Own(cairo_image_surface_create_for_data(
                               reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32,
                               bitmap.width_, bitmap.height_, bitmap.width_ * sizeof(uint32_t)),
                           cairo_surface_destroy);
  const auto context = Own(cairo_create(surface.get()), cairo_destroy);
  GError* error = nullptr;
  const auto svg = Own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(symbol.svg.data()),
                                                 symbol.svg.size(), &error),
                       g_object_unref);
  const RsvgRectangle viewport{0, 0, width, height};
  if (!svg || !rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error)) {
    fail(fmt::format("cannot be rendered: {}", Own(error, g_error_free)->message));
  }
  // Cairo may hold back drawing until the flush, and the words are read directly after it.
  cairo_surface_flush(surface.get());

  std::ranges::transform(words, bitmap.pixels_.begin(), Straighten);
  if (std::ranges::none_of(bitmap.pixels_, &Pixel::a)) fail("draws nothing");
  bitmap.BleedColour();
  return bitmap;
}

void Bitmap::BleedColour() {
  // For each pixel, the pass that coloured it: 0 for visible ones.
  constexpr uint8_t kUncoloured = 255;
  std::vector<uint8_t> coloured_in(pixels_.size());
  std::ranges::transform(pixels_, coloured_in.begin(),
                         [](Pixel pixel) { return pixel.a ? 0 : kUncoloured; });
  const auto bleed_into = [&](int x, int y, uint8_t pass) {
    for (int near_y = std::max(y - 1, 0); near_y <= std::min(y + 1, height_ - 1); ++near_y) {
      for (int near_x = std::max(x - 1, 0); near_x <= std::min(x + 1, width_ - 1); ++near_x) {
        // Skips uncoloured neighbours and those coloured in this same pass. Otherwise a colour
        // would run along the scan direction, right and down, through a whole row in one pass.
        if (coloured_in[near_y * width_ + near_x] >= pass) continue;
        const Pixel near = At(near_x, near_y);
        // Alpha stays 0, so the picture looks the same unless it is filtered.
        At(x, y) = {near.r, near.g, near.b, 0};
        coloured_in[y * width_ + x] = pass;
        return;
      }
    }
  };
  for (uint8_t pass = 1; pass <= kBleedPixels; ++pass) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (coloured_in[y * width_ + x] == kUncoloured) bleed_into(x, y, pass);
      }
    }
  }
}

// Clamping repeats the edge: with a border of 2, columns -2 and -1 both read column 0. At checks
// no bounds, so the caller must leave room for the border on all four sides.
void Bitmap::Paste(const Bitmap& sprite, int left, int top, int border) {
  for (int y = -border; y < sprite.height_ + border; ++y) {
    for (int x = -border; x < sprite.width_ + border; ++x) {
      At(left + x, top + y) =
          sprite.At(std::clamp(x, 0, sprite.width_ - 1), std::clamp(y, 0, sprite.height_ - 1));
    }
  }
}

void Bitmap::WritePam(const std::string& file) const {
  // A running game may have the old file mapped, and must not see it shrink.
  std::remove(file.c_str());
  std::ofstream stream(file, std::ios::binary);
  stream << fmt::format(
      "P7\nWIDTH {}\nHEIGHT {}\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", width_,
      height_);
  // A Pixel is four bytes in the order r, g, b, a, just as the header announces, so the rows go
  // out unconverted.
  stream.write(reinterpret_cast<const char*>(pixels_.data()), pixels_.size() * sizeof(Pixel));
  if (!stream.flush()) throw std::runtime_error(file + ": cannot be written");
}

}  // namespace fp::art

#include "engine/render/span.h"

#include <bit>
#include <cstring>

namespace fp {
namespace {

static_assert(std::endian::native == std::endian::little);

// Four pixels at a time, in the compiler's vector types, which suit any processor. Their channels
// are worked on two at a time, in lanes of 16 bits that leave room for a factor of up to 256.
using Pixels = uint32_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));
using SignedLanes = int16_t __attribute__((vector_size(16)));
using Halves = uint64_t __attribute__((vector_size(16)));

struct Channels {
  Lanes blueRed, greenAlpha;
};

constexpr int kFractionBits = 16;

// Each pixel's first lane from `low` and its second from `high`.
Lanes Pair(uint32_t low, uint32_t high) { return Lanes(Pixels{} + (low | high << 16)); }
// Each pixel's value in both its lanes.
Lanes Twice(Pixels values) { return Lanes(values | values << 16); }
Channels Split(Pixels pixels) { return {Lanes(pixels) & 255, Lanes(pixels) >> 8}; }

// From 0..255 to 0..256, so that full strength changes nothing.
template <class T>
T AsFactor(T byte) {
  return byte + (byte >> 7);
}

Lanes Mix(Lanes a, Lanes b, Lanes factor) { return (a * (256 - factor) + b * factor + 128) >> 8; }

Channels Mix(Channels a, Channels b, Lanes factor) {
  return {Mix(a.blueRed, b.blueRed, factor), Mix(a.greenAlpha, b.greenAlpha, factor)};
}

// `source`, premultiplied, over `under`, which shows through by what `source` does not cover.
Lanes Over(Lanes under, Lanes source, Lanes cover) {
  const auto sum = SignedLanes(((under * (256 - cover) + 128) >> 8) + source);
  const auto most = SignedLanes{} + 255;
  return Lanes(sum < most ? sum : most);
}

// Lays `source`, premultiplied, over the first `count` of four pixels.
[[gnu::always_inline]] inline void Lay(Channels source, uint32_t* pixels, int count) {
  if (count < 4) {
    const auto wanted = Lanes(SignedLanes{0, 0, 1, 1, 2, 2, 3, 3} < static_cast<int16_t>(count));
    source = {source.blueRed & wanted, source.greenAlpha & wanted};
  }
  const Lanes cover = AsFactor(Twice(Pixels(source.greenAlpha) >> 16));
  Pixels four;
  std::memcpy(&four, pixels, sizeof four);
  const Channels under = Split(four);
  const Channels result{Over(under.blueRed, source.blueRed, cover),
                        Over(under.greenAlpha, source.greenAlpha, cover)};
  four = Pixels(result.blueRed | result.greenAlpha << 8);
  std::memcpy(pixels, &four, sizeof four);
}

void PaintPlain(ColorBytes color, uint32_t* pixels, int count) {
  const auto [red, green, blue, alpha] = color;
  if (alpha == 255) {
    const Pixels four = Pixels{} + static_cast<uint32_t>(red << 16 | green << 8 | blue);
    for (; count >= 4; count -= 4, pixels += 4) std::memcpy(pixels, &four, sizeof four);
  }
  const Channels source{Pair(blue, red), Pair(green, alpha)};
  for (; count > 0; count -= 4, pixels += 4) Lay(source, pixels, count);
}

// A way through one axis of a picture, in fixed point.
struct Walk {
  Walk(float from, float to, int texels, int count) {
    // Short of the last texel, which has no neighbour to be mixed with.
    const float end = static_cast<float>(texels - 1) - 1.f / 256;
    const auto fixed = [end](float texel) {
      return static_cast<int64_t>((texel > 0 ? std::min(texel, end) : 0) * (1 << kFractionBits));
    };
    at = fixed(from);
    step = count > 1 ? (fixed(to) - at) / (count - 1) : 0;
    fractions = Pair(0, 0) + static_cast<uint16_t>(at) +
                Lanes{0, 0, 1, 1, 2, 2, 3, 3} * static_cast<uint16_t>(step);
  }

  int64_t Texel(int ahead) const { return (at + ahead * step) >> kFractionBits; }
  void Advance() {
    at += 4 * step;
    fractions += static_cast<uint16_t>(4 * step);
  }

  int64_t at, step;
  Lanes fractions;  // of the next four pixels; they wrap round by themselves
};

// The texels at four addresses, and their neighbours to the right.
struct Neighbours {
  Neighbours(const std::array<const uint8_t*, 4>& texels, ptrdiff_t offset) {
    const auto two = [&](int pixel) {
      uint64_t both;
      std::memcpy(&both, texels[pixel] + offset, sizeof both);
      return both;
    };
    const auto first = Pixels(Halves{two(0), two(1)}), second = Pixels(Halves{two(2), two(3)});
    left = __builtin_shufflevector(first, second, 0, 2, 4, 6);
    right = __builtin_shufflevector(first, second, 1, 3, 5, 7);
  }

  Pixels left, right;
};

void PaintPicture(const Ink& ink, Vec2 from, Vec2 to, uint32_t* pixels, int count) {
  const PictureView picture = ink.picture;
  const ptrdiff_t pitch = picture.width * 4;
  const auto [red, green, blue, alpha] = ink.color;
  const Channels tint{Pair(AsFactor<int>(blue), AsFactor<int>(red)),
                      Pair(AsFactor<int>(green), AsFactor<int>(alpha))};
  Walk x(from.x, to.x, picture.width, count), y(from.y, to.y, picture.height, count);

  const auto paint = [&](int wanted) __attribute__((always_inline)) {
    const auto address = [&](int ahead) {
      ahead = std::min(ahead, wanted - 1);
      return picture.rgba + y.Texel(ahead) * pitch + x.Texel(ahead) * 4;
    };
    const std::array texels{address(0), address(1), address(2), address(3)};
    const Neighbours upper(texels, 0), lower(texels, pitch);
    const auto alphas = Halves((upper.left | upper.right | lower.left | lower.right) >> 24);
    if ((alphas[0] | alphas[1]) == 0) return;

    const Lanes across = x.fractions >> 8;
    const Channels texel =
        Mix(Mix(Split(upper.left), Split(upper.right), across),
            Mix(Split(lower.left), Split(lower.right), across), y.fractions >> 8);
    // A picture has red before blue.
    const Lanes blueRed = __builtin_shufflevector(texel.blueRed, Lanes{}, 1, 0, 3, 2, 5, 4, 7, 6);
    // Premultiplied: alpha scales the colours, and itself stays.
    const Pixels alpha = AsFactor(Pixels(texel.greenAlpha) >> 16);
    const Lanes colours = Twice(alpha), greenAlone = Lanes(alpha | (Pixels{} + (256u << 16)));
    Lay({(blueRed * colours >> 8) * tint.blueRed >> 8,
         (texel.greenAlpha * greenAlone >> 8) * tint.greenAlpha >> 8},
        pixels, wanted);
  };
  for (; count >= 4; count -= 4, pixels += 4, x.Advance(), y.Advance()) paint(4);
  if (count > 0) paint(count);
}

}  // namespace

void PaintSpan(const Ink& ink, Vec2 from, Vec2 to, uint32_t* pixels, int count) {
  ink.picture.rgba ? PaintPicture(ink, from, to, pixels, count)
                   : PaintPlain(ink.color, pixels, count);
}

}  // namespace fp

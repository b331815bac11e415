#include "engine/render/glyph_bitmap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace fp {
namespace {

// Glyphs are grown at this size or above and then averaged down, which keeps their curves smooth.
constexpr float kWorkingSize = 64;

int RoundUp(int value, int multiple) {
  return static_cast<int>(std::ceil(static_cast<float>(value) / multiple)) * multiple;
}

// The ink with at least `margin` around it, cut so that the edges lie whole `cell`s from the pen.
Coverage Framed(const Coverage& source, int margin, int cell) {
  int left = source.width, right = 0, top = source.height, bottom = 0;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      if (!source.alpha[y * source.width + x]) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = y + 1;
    }
  }
  if (right <= left) return {};

  Coverage framed;
  framed.originX = RoundUp(source.originX - left + margin, cell);
  framed.originY = RoundUp(source.originY - top + margin, cell);
  framed.width = framed.originX + RoundUp(right - source.originX + margin, cell);
  framed.height = framed.originY + RoundUp(bottom - source.originY + margin, cell);
  framed.alpha.resize(static_cast<size_t>(framed.width) * framed.height);
  const int shiftX = framed.originX - source.originX, shiftY = framed.originY - source.originY;
  for (int y = top; y < bottom; ++y) {
    std::copy_n(&source.alpha[y * source.width + left], right - left,
                &framed.alpha[(y + shiftY) * framed.width + left + shiftX]);
  }
  return framed;
}

// One row of the pen: what each pixel under it gains on the one at its centre, split into a gain
// and a loss so that a stamp is two saturating steps. A loss of 255 or more leaves a pixel as it
// was, so the row keeps only the pixels between the first and the last with less.
struct PenRow {
  int offset = 0;  // of its first pixel, from the stamp's centre
  std::vector<uint8_t> gain, loss;
};

// Rows are padded to whole blocks of `kBlock` pixels with stamps that leave a pixel as it is.
constexpr int kBlock = 16;

std::vector<PenRow> PenOf(float radius, int width) {
  const int reach = static_cast<int>(std::ceil(radius));
  std::vector<PenRow> pen;
  for (int y = -reach; y <= reach; ++y) {
    PenRow row;
    int first = 0;
    std::vector<int> gains;
    for (int x = -reach; x <= reach; ++x) {
      const int gain = static_cast<int>(255 * (radius - std::hypot(x, y)));
      if (gain <= -255 && gains.empty()) continue;
      if (gains.empty()) first = x;
      gains.push_back(gain);
    }
    while (!gains.empty() && gains.back() <= -255) gains.pop_back();
    if (gains.empty()) continue;
    row.offset = y * width + first;
    gains.resize(RoundUp(static_cast<int>(gains.size()), kBlock), -255);
    for (const int gain : gains) {
      row.gain.push_back(static_cast<uint8_t>(std::clamp(gain, 0, 255)));
      row.loss.push_back(static_cast<uint8_t>(std::clamp(-gain, 0, 255)));
    }
    pen.push_back(std::move(row));
  }
  return pen;
}

// Raises each of `count` pixels to the ink plus its gain less its loss, within 0 and 255.
void Stamp(uint8_t* __restrict pixels, uint8_t ink, const uint8_t* gain, const uint8_t* loss,
           int count) {
#ifdef __SSE2__
  const __m128i inks = _mm_set1_epi8(static_cast<char>(ink));
  for (int x = 0; x < count; x += kBlock) {
    const auto at = [](const uint8_t* bytes) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    };
    const __m128i stamp = _mm_subs_epu8(_mm_adds_epu8(inks, at(gain + x)), at(loss + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), _mm_max_epu8(at(pixels + x), stamp));
  }
#else
  for (int x = 0; x < count; ++x) {
    const int stamp = std::max(std::min(ink + gain[x], 255) - loss[x], 0);
    pixels[x] = static_cast<uint8_t>(std::max<int>(pixels[x], stamp));
  }
#endif
}

// Stamps a round pen on every pixel of the ink's edge. A partly covered pixel's edge lies further
// in, so its stamp reaches that much less far. There must be room for the pen around the ink.
Coverage Grown(const Coverage& source, float radius) {
  const int width = source.width;
  const std::vector<PenRow> pen = PenOf(radius, width);
  Coverage grown = source;
  // Room for the padding of the last rows' stamps.
  const size_t size = grown.alpha.size();
  grown.alpha.resize(size + kBlock);
  for (int at = 0; at < std::ssize(source.alpha); ++at) {
    const uint8_t* ink = &source.alpha[at];
    if (!*ink || (ink[-1] & ink[1] & ink[-width] & ink[width]) == 255) continue;
    for (const PenRow& row : pen) {
      Stamp(&grown.alpha[at + row.offset], *ink, row.gain.data(), row.loss.data(),
            static_cast<int>(row.gain.size()));
    }
  }
  grown.alpha.resize(size);
  return grown;
}

// An outline that almost closes the eye of a letter would leave a speck of the background in it.
// Pixels that are not fully covered join their neighbours in the rows above and below and those
// before and after them in memory, so a region is filled a run of such pixels at a time.
void FillPinholes(Coverage& coverage, float largestArea) {
  const int count = static_cast<int>(coverage.alpha.size()), width = coverage.width;
  const uint8_t* alpha = coverage.alpha.data();
  std::vector<uint8_t> visited(count);
  std::vector<std::pair<int, int>> runs;  // of the present region, first and end
  std::vector<int> seeds;
  const auto isOpen = [&](int at) { return !visited[at] && alpha[at] != 255; };
  // Seeds the runs of open pixels from `first` to `end` that have not been reached yet.
  const auto seedBetween = [&](int first, int end) {
    first = std::max(first, 0), end = std::min(end, count);
    for (int at = first; at < end; ++at) {
      if (isOpen(at) && (at == first || !isOpen(at - 1))) seeds.push_back(at);
    }
  };
  for (int start = 0; start < count; ++start) {
    if (!isOpen(start)) continue;
    runs.clear();
    seeds.assign(1, start);
    int area = 0;
    while (!seeds.empty()) {
      int first = seeds.back(), end = first + 1;
      seeds.pop_back();
      if (!isOpen(first)) continue;
      while (first > 0 && isOpen(first - 1)) --first;
      while (end < count && isOpen(end)) ++end;
      std::fill(visited.begin() + first, visited.begin() + end, 1);
      runs.emplace_back(first, end);
      area += end - first;
      seedBetween(first - width, end - width);
      seedBetween(first + width, end + width);
    }
    // What starts in the corner is the surroundings.
    if (start == 0 || static_cast<float>(area) > largestArea) continue;
    for (const auto& [first, end] : runs) {
      std::fill(coverage.alpha.begin() + first, coverage.alpha.begin() + end, 255);
    }
  }
}

Coverage Shrunk(const Coverage& source, int factor) {
  Coverage shrunk{source.width / factor, source.height / factor, source.originX / factor,
                  source.originY / factor};
  std::vector<int> sums(static_cast<size_t>(shrunk.width) * shrunk.height);
  for (int y = 0; y < source.height; ++y) {
    int* sum = &sums[y / factor * shrunk.width];
    const uint8_t* alpha = &source.alpha[y * source.width];
    for (int x = 0, left = factor; x < source.width; ++x) {
      *sum += alpha[x];
      if (--left == 0) ++sum, left = factor;
    }
  }
  for (const int sum : sums) shrunk.alpha.push_back(sum / (factor * factor));
  return shrunk;
}

}  // namespace

Coverage RasteriseGrown(FontFace& face, const std::u32string& shape, float pixelsPerEm,
                        float spread) {
  const int factor = static_cast<int>(std::ceil(kWorkingSize / pixelsPerEm));
  const float radius = spread * factor;
  const Coverage plain = face.Rasterise(shape, std::lround(pixelsPerEm * factor));
  const int margin = static_cast<int>(std::ceil(radius)) + factor;
  Coverage grown = Grown(Framed(plain, margin, factor), radius);
  FillPinholes(grown, 2 * radius * radius);
  return Shrunk(grown, factor);
}

}  // namespace fp

#include "engine/render/glyph_bitmap.h"

#include <algorithm>
#include <cmath>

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

// Stamps a round pen on every pixel of the ink's edge. A partly covered pixel's edge lies further
// in, so its stamp reaches that much less far. There must be room for the pen around the ink.
Coverage Grown(const Coverage& source, float radius) {
  const int reach = static_cast<int>(std::ceil(radius)), side = 2 * reach + 1;
  std::vector<int> pen;  // what each pixel under it gains on the one at its centre
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      pen.push_back(static_cast<int>(255 * (radius - std::hypot(x, y))));
    }
  }

  Coverage grown = source;
  const int width = source.width;
  for (int at = 0; at < std::ssize(source.alpha); ++at) {
    const uint8_t* ink = &source.alpha[at];
    if (!*ink || (ink[-1] & ink[1] & ink[-width] & ink[width]) == 255) continue;
    for (int y = 0; y < side; ++y) {
      uint8_t* row = &grown.alpha[at + (y - reach) * width - reach];
      for (int x = 0; x < side; ++x) {
        row[x] = std::clamp<int>(*ink + pen[y * side + x], row[x], 255);
      }
    }
  }
  return grown;
}

// An outline that almost closes the eye of a letter would leave a speck of the background in it.
void FillPinholes(Coverage& coverage, float largestArea) {
  const int count = static_cast<int>(coverage.alpha.size());
  std::vector<bool> visited(count);
  std::vector<int> hole;
  const auto visit = [&](int at) {
    if (at < 0 || at >= count || visited[at] || coverage.alpha[at] == 255) return;
    visited[at] = true;
    hole.push_back(at);
  };
  for (int start = 0; start < count; ++start) {
    hole.clear();
    visit(start);
    for (size_t i = 0; i < hole.size(); ++i) {
      for (const int step : {-1, 1, -coverage.width, coverage.width}) visit(hole[i] + step);
    }
    // What starts in the corner is the surroundings.
    if (start == 0 || static_cast<float>(hole.size()) > largestArea) continue;
    for (const int at : hole) coverage.alpha[at] = 255;
  }
}

Coverage Shrunk(const Coverage& source, int factor) {
  Coverage shrunk{source.width / factor, source.height / factor, source.originX / factor,
                  source.originY / factor};
  std::vector<int> sums(static_cast<size_t>(shrunk.width) * shrunk.height);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      sums[y / factor * shrunk.width + x / factor] += source.alpha[y * source.width + x];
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

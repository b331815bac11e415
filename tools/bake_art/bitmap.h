// Pixels with straight alpha, and what the baker does to them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake_art/sheet.h"

namespace fp::art {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Bitmap {
 public:
  Bitmap(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

  // Throws if the symbol is wider or higher than `max_side` pixels, or draws nothing.
  static Bitmap Render(const Symbol& symbol, int max_side);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Copies `sprite` to (left, top) and repeats its edge pixels `border` times around it, so that
  // filtering at the edge never meets a neighbour.
  void Paste(const Bitmap& sprite, int left, int top, int border);

  // Uncompressed: the game reads a page in the middle of a frame.
  void WritePam(const std::string& file) const;

 private:
  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }

  // Transparent pixels take the colour of visible ones nearby; black would filter to a dark fringe.
  void BleedColour();

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace fp::art

// The pixels that the software renderer draws into, each 0xRRGGBB under a byte that means nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fp {

class FrameBuffer {
 public:
  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<size_t>(Stride()) * height);
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixels are worked on four at a time, so a row ends in spare ones.
  int Stride() const { return width_ + 4; }
  uint32_t* Row(int y) { return &pixels_[static_cast<size_t>(Stride()) * y]; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace fp

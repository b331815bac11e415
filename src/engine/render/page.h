// A baked page of sprites: an uncompressed PAM file, mapped into memory. Opening one decodes and
// copies nothing, so it holds up no frame, and only the parts that are drawn are ever read.
#pragma once

#include <memory>
#include <string>

#include "engine/render/picture.h"
#include "engine/system/memory.h"

namespace fp {

// Pixels that something else owns, laid out as in a Picture.
struct PictureView {
  const uint8_t* rgba = nullptr;
  int width = 0, height = 0;

  static PictureView Of(const Picture& picture) {
    return {picture.rgba.data(), picture.width, picture.height};
  }
  size_t Bytes() const { return size_t{4} * width * height; }
};

class Page {
 public:
  Page() = default;
  // Throws when the file is missing or damaged.
  explicit Page(const std::string& file);

  const PictureView& View() const { return view_; }

 private:
  std::shared_ptr<void> mapping_;
  PictureView view_;
  MemoryCharge charge_;
};

}  // namespace fp

// Pixels in memory, and the files they come from and go to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fp {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // straight alpha, rows from the top

  // From the bytes of a PNG or JPEG file; nothing when they do not decode.
  static std::optional<Picture> Decode(std::string_view bytes);
  // From a baked page: a PAM file, which has nothing to decode and so holds up no frame. Throws.
  static Picture ReadPage(const std::string& file);
  std::string EncodePng() const;
};

}  // namespace fp

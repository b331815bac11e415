// What has gone wrong since the start, kept for the driver and the tests. Each text is kept once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fp {

class Diagnostics {
 public:
  struct Report {
    std::vector<std::string> errors, missing, clipped;
  };

  static void Error(std::string_view line);
  // A resource, clip, animation or glyph that was asked for and does not exist.
  static void Missing(std::string_view what);
  // A text that does not fit its box.
  static void Clipped(std::string_view what);

  static Report Get();
  static void Clear();
};

}  // namespace fp

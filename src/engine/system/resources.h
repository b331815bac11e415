// The packaged resources, addressed by a path without extension. Sprites (render/sprite.h) and
// object templates (scene/template.h) have typed doors of their own, and engine/resource_load.h
// loads whichever kind a path names.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fp {

class Resources {
 public:
  // Searched in order. The last is the baked folder beside the program's.
  static const std::vector<std::string>& Folders();
  static void SearchFirst(std::string folder);

  // The file behind a resource, tried with each extension ("" for a path that has its own).
  static std::optional<std::string> Locate(std::string_view path,
                                           std::initializer_list<std::string_view> extensions);
  static std::optional<std::string> ReadText(std::string_view path);
};

}  // namespace fp

// The packaged resources, addressed by a path without extension. Sprites (render/sprite.h) and
// object templates (scene/template.h) have typed doors of their own.
#pragma once

#include <any>
#include <cstdint>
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

  // A Template, a Sprite, a std::string or a std::shared_ptr<AudioClip>, whichever the path names;
  // empty when it names none.
  static std::any Load(std::string_view path);
};

// A load that is put off until the frame after it was asked for.
class ResourceRequest {
 public:
  explicit ResourceRequest(std::string path);

  bool IsDone() const;
  float Progress() const { return IsDone() ? 1 : 0; }
  // As Resources::Load; empty until the request is done.
  std::any Result() const;

 private:
  std::string path_;
  uint64_t frame_;
};

}  // namespace fp

// A resource of whichever kind its path names, now or a frame later.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

namespace fp {

// A Template, a Sprite, a std::string or a std::shared_ptr<AudioClip>, whichever the path names;
// empty when it names none.
std::any LoadResource(std::string_view path);

// A load that is put off until the frame after it was asked for.
class ResourceRequest {
 public:
  explicit ResourceRequest(std::string path);

  bool IsDone() const;
  float Progress() const { return IsDone() ? 1 : 0; }
  // As LoadResource; empty until the request is done.
  std::any Result() const;

 private:
  std::string path_;
  uint64_t frame_;
};

}  // namespace fp

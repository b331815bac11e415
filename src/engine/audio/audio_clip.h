// A baked sound. Loading one reads only its length; it is decoded when a device first plays it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace fp {

class AudioClip {
 public:
  // Empty, and reported as missing, when the resource does not exist or is not Ogg Vorbis.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  // Clips stay loaded until this drops those that nobody holds.
  static void UnloadUnused();

  // The last part of its resource path.
  const std::string& Name() const { return name_; }
  double Seconds() const { return seconds_; }

 private:
  friend class Voice;
  struct Samples;

  std::string name_, file_;
  double seconds_ = 0;
  std::shared_ptr<Samples> samples_;
};

}  // namespace fp

// Avatar pictures, downloaded once and kept as PNG files named by a hash of their address.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fp {

class Image;

class AvatarCache {
 public:
  // The cache's folder, with its closing slash. Asking for it makes it.
  static std::string path();

  // Runs one of the two routines on `runner`. `image` is left alone unless a picture decodes.
  static void SetAsyncImage(Component& runner, const std::string& url, Image& image);

  // From http and https addresses only.
  static Routine DownloadImage(std::string url, Ref<Image> image);
  // Downloads again when the file no longer decodes.
  static Routine LoadLocalImage(std::string url, Ref<Image> image);
};

}  // namespace fp

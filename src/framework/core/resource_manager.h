// The game's door to the packaged resources, which are addressed by a path without extension.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/path_tool.h"
#include "framework/core/resource_io_tool.h"

namespace fp {

class ResourceManager {
 public:
  // A Template, a Sprite, a std::string or a std::shared_ptr<AudioClip>; empty when there is none.
  static std::any Load(std::string_view path);
  // Nothing when it is missing or of another kind.
  template <class T>
  static std::optional<T> Load(std::string_view path) {
    std::any resource = Load(path);
    if (T* typed = std::any_cast<T>(&resource)) return std::move(*typed);
    return std::nullopt;
  }

  // Throws when there is none.
  static std::string ReadTextFile(std::string_view textName);
  static void LoadAsync(std::string path, LoadCallBack callBack);
  // Packaged resources need no unloading.
  static void UnLoad(std::string_view /*name*/) {}

  static ResLoadLocation GetLoadType(ResLoadLocation loadType);

  static inline ResLoadLocation m_gameLoadType = ResLoadLocation::Resource;
};

}  // namespace fp

// Sprites by name from the atlas of chapter pictures.
#pragma once

#include <map>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "framework/core/named_enum.h"

namespace fp {

FP_NAMED_ENUM(AtlasType, mapImage);

class AtlasManager : public Component {
 public:
  using AtlasType = fp::AtlasType;

  static AtlasManager& me();
  // The sprites under "Atlas/<atlasName>/".
  static SpriteAtlas LoadGameAtlas(const std::string& atlasName);

  // A missing sprite is logged the first time and comes back empty.
  Sprite GetSprite(const std::string& spriteName, AtlasType atlasType);

 private:
  SpriteAtlas atlasMapimage;
  std::map<std::string, Sprite> dictSprite;
};

}  // namespace fp

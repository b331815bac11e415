/*
 * Builds the sprite service on first use and looks sprites up through a cache. The atlas is loaded
 * together with the component, before GetSprite() can be reached through me().
 */
#include "framework/core/atlas_manager.h"

#include "framework/core/singleton_component.h"

namespace fp {

AtlasManager& AtlasManager::me() {
  static Ref<AtlasManager> manager;
  if (!manager) {
    manager = CreateKeptObject("AtlasManager").Add<AtlasManager>();
    manager->atlasMapimage = LoadGameAtlas("AtlasMapimage");
  }
  return *manager;
}

SpriteAtlas AtlasManager::LoadGameAtlas(const std::string& atlasName) {
  return SpriteAtlas::Load("Atlas/" + atlasName);
}

Sprite AtlasManager::GetSprite(const std::string& spriteName, AtlasType atlasType) {
  const std::string type = EnumName(atlasType);
  if (atlasType != AtlasType::mapImage) {
    Log::Info("Unknown atlasType:{} - spriteName:{}", type, spriteName);
    return {};
  }
  // The entry is added before the lookup and stays when nothing is found, so later calls return
  // the empty sprite without searching or logging again.
  const auto [entry, is_new] = dictSprite.try_emplace(spriteName + "_" + type);
  Sprite& sprite = entry->second;
  if (is_new) {
    sprite = atlasMapimage.GetSprite(spriteName);
    if (!sprite) Log::Error("Can not find sprite [spriteName:{}] [atlasType:{}]", spriteName, type);
  }
  return sprite;
}

}  // namespace fp

/*
 * Fetches packaged resources, either at once or over several frames through ResourceIOTool.
 */
#include "framework/core/resource_manager.h"

#include <stdexcept>

#include "engine/resource_load.h"
#include "engine/system/resources.h"

namespace fp {

std::any ResourceManager::Load(std::string_view path) { return LoadResource(path); }

std::string ResourceManager::ReadTextFile(std::string_view textName) {
  // An empty text is still a result; only a missing one throws.
  if (auto text = Resources::ReadText(textName)) return *std::move(text);
  throw std::runtime_error("ReadTextFile not find " + std::string(textName));
}

void ResourceManager::LoadAsync(std::string path, LoadCallBack callBack) {
  ResourceIOTool::ResourceLoadAsync(std::move(path), std::move(callBack));
}

// While m_gameLoadType is Resource, as it is initially, the argument is ignored; otherwise it
// comes back unchanged.
ResLoadLocation ResourceManager::GetLoadType(ResLoadLocation loadType) {
  return m_gameLoadType == ResLoadLocation::Resource ? ResLoadLocation::Resource : loadType;
}

}  // namespace fp

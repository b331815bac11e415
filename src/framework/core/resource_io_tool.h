// Loads that take frames, and plain file access that logs its failures instead of throwing.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/core/delegate.h"

namespace fp {

struct Picture;
class ResourceRequest;

struct LoadState {
  static const LoadState& CompleteState();
  void UpdateProgress(const ResourceRequest& request);

  bool isDone = false;
  float progress = 0;
};

// A file outside the packaged resources, held whole.
struct AssetBundle {
  std::string name;
  std::string bytes;
};

// Called every frame while a load runs and once more when it is done. Only that call carries the
// result, which is empty when there was nothing to load.
using LoadCallBack = Delegate<const LoadState&, const std::any&>;
using AssetBundleLoadCallBack = Delegate<const LoadState&, std::shared_ptr<AssetBundle>>;
using LoadProgressCallBack = Delegate<const LoadState&>;

class ResourceIOTool : public Component {
 public:
  static ResourceIOTool& GetInstance();

  static void ResourceLoadAsync(std::string path, LoadCallBack callback);
  static void AssetsBundleLoadAsync(std::string path, AssetBundleLoadCallBack callback);
  void MonoLoadMethod(std::string path, LoadCallBack callback);
  void MonoLoadAssetsBundleMethod(std::string path, AssetBundleLoadCallBack callback);

  // Empty when the file is missing or cannot be read.
  static std::string ReadStringByFile(const std::string& path);
  static void WriteStringByFile(const std::string& path, std::string_view content);
  static void WriteTexture2DByFile(const std::string& path, const Picture& texture);
  // Replaces the file as a whole or not at all.
  static void CreateFile(const std::string& path, std::string_view byt);
  static void DeleteFile(const std::string& path);

 private:
  Routine LoadResource(std::string path, LoadCallBack callback);
  Routine LoadBundle(std::string path, AssetBundleLoadCallBack callback);

  static inline Ref<ResourceIOTool> instance;
  LoadState m_loadState;  // Shared by all loads: only valid during a callback.
};

}  // namespace fp

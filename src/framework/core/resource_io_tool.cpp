/*
 * Runs loads as routines on one lazily created, kept component, and reads, writes and deletes
 * files directly. The static async calls fetch that component through GetInstance and start a
 * routine, which reports to the callback until a state with isDone set. Resource loads report each
 * frame from a real request, while bundle loads report once at the start and once at the end.
 */
#include "framework/core/resource_io_tool.h"

#include <filesystem>

#include "engine/render/picture.h"
#include "engine/resource_load.h"
#include "engine/system/files.h"
#include "framework/core/file_tool.h"
#include "framework/core/singleton_component.h"

namespace fp {

const LoadState& LoadState::CompleteState() {
  static constexpr LoadState completeState{.isDone = true, .progress = 1};
  return completeState;
}

void LoadState::UpdateProgress(const ResourceRequest& request) {
  isDone = request.IsDone();
  progress = request.Progress();
}

ResourceIOTool& ResourceIOTool::GetInstance() {
  if (!instance) instance = CreateKeptObject("ResourceIO").Add<ResourceIOTool>();
  return *instance;
}

void ResourceIOTool::ResourceLoadAsync(std::string path, LoadCallBack callback) {
  GetInstance().MonoLoadMethod(std::move(path), std::move(callback));
}

void ResourceIOTool::AssetsBundleLoadAsync(std::string path, AssetBundleLoadCallBack callback) {
  GetInstance().MonoLoadAssetsBundleMethod(std::move(path), std::move(callback));
}

void ResourceIOTool::MonoLoadMethod(std::string path, LoadCallBack callback) {
  StartRoutine(LoadResource(std::move(path), std::move(callback)));
}

void ResourceIOTool::MonoLoadAssetsBundleMethod(std::string path,
                                                AssetBundleLoadCallBack callback) {
  StartRoutine(LoadBundle(std::move(path), std::move(callback)));
}

// The arguments are taken by value because the routine outlives the call that started it.
Routine ResourceIOTool::LoadResource(std::string path, LoadCallBack callback) {
  const ResourceRequest request(path);
  while (true) {
    // m_loadState is shared, so it is refreshed right before each callback; another load may have
    // overwritten it since the last frame.
    m_loadState.UpdateProgress(request);
    Guarded([&] { callback(m_loadState, request.Result()); });
    // Tested after the callback, so the finished state is delivered exactly once, and a request
    // that is done from the start still gets its one call.
    if (request.IsDone()) co_return;
    co_await NextFrame();
  }
}

Routine ResourceIOTool::LoadBundle(std::string path, AssetBundleLoadCallBack callback) {
  Guarded([&] { callback(LoadState(), nullptr); });
  co_await NextFrame();
  std::shared_ptr<AssetBundle> bundle;
  // A failed read leaves `bundle` null, and the callback below still gets the completed state. The
  // null pointer is then the only sign of failure.
  Guarded([&] { bundle = std::make_shared<AssetBundle>(path, Files::Read(path)); });
  callback(LoadState::CompleteState(), bundle);
}

// An empty result may also mean an empty file; only the log tells the cases apart.
std::string ResourceIOTool::ReadStringByFile(const std::string& path) {
  try {
    if (Files::Exists(path)) return FileTool::DecodeText(Files::Read(path));
    Log::Info("path dont exists ! : {}", path);
  } catch (const std::exception& error) {
    Log::Info("Load text fail ! message:{}", error.what());
  }
  return "";
}

void ResourceIOTool::WriteStringByFile(const std::string& path, std::string_view content) {
  CreateFile(path, content);
}

void ResourceIOTool::WriteTexture2DByFile(const std::string& path, const Picture& texture) {
  CreateFile(path, texture.EncodePng());
}

void ResourceIOTool::CreateFile(const std::string& path, std::string_view byt) {
  Guarded([&] { Files::Replace(path, byt); }, "File Create Fail! \n");
}

void ResourceIOTool::DeleteFile(const std::string& path) {
  // remove returns false for a path that does not exist, so deleting twice only logs.
  if (!std::filesystem::remove(path)) Log::Info("File:[{}] dont exists", path);
}

}  // namespace fp

/*
 * Builds paths as text from a base folder for each location, without checking that the result
 * exists. The packaged and editor paths start from the folder of the running program, the others
 * from folders that Device supplies.
 */
#include "framework/core/path_tool.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/system/device.h"
#include "engine/system/log.h"
#include "framework/core/strings.h"

namespace fp {
namespace {

// Follows the link to the running executable, so the result does not depend on the working
// directory. It throws if the link cannot be read.
std::string ApplicationFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

std::string PathTool::GetPath(ResLoadLocation loadType) {
  switch (loadType) {
    case ResLoadLocation::Resource:
    case ResLoadLocation::Streaming:
      // An application folder of /opt/game gives "/opt/game!assets/", with no slash before the
      // mark.
      return ApplicationFolder() + "!assets/";
    case ResLoadLocation::Persistent:
      return Device::persistentDataPath + "/";
    case ResLoadLocation::Catch:
      return Device::temporaryCachePath + "/";
  }
  // Only a number cast to the enumeration gets here, and the caller then receives an empty base
  // folder.
  Log::Error("Type Error !{}", static_cast<int>(loadType));
  return "";
}

std::string PathTool::GetRelativelyPath(std::string_view path, std::string_view fileName,
                                        std::string_view expandName) {
  return fmt::format("{}/{}.{}", path, fileName, expandName);
}

std::string PathTool::GetAbsolutePath(ResLoadLocation loadType, std::string_view relativelyPath) {
  return GetPath(loadType).append(relativelyPath);
}

std::string PathTool::GetDirectoryRelativePath(std::string_view DirectoryPath,
                                               std::string_view FullPath) {
  const std::string folder = ReplaceAll(DirectoryPath, "\\", "/");
  const std::string path = ReplaceAll(FullPath, "\\", "/");
  return path.starts_with(folder) ? path.substr(folder.size()) : path;
}

std::string PathTool::GetEditorPath(std::string_view directoryName, std::string_view fileName,
                                    std::string_view expandName) {
  return ApplicationFolder() + "/Editor/" + GetRelativelyPath(directoryName, fileName, expandName);
}

}  // namespace fp

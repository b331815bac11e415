// Where the game's files are.
#pragma once

#include <string>
#include <string_view>

namespace fp {

// Resource and Streaming share one packaged base folder.
enum class ResLoadLocation { Resource, Streaming, Persistent, Catch };

class PathTool {
 public:
  // The location's base folder, ending in "/".
  static std::string GetPath(ResLoadLocation loadType);
  // "Record", "Guide" and "json" give "Record/Guide.json"; the dot is added here, so expandName
  // comes without one.
  static std::string GetRelativelyPath(std::string_view path, std::string_view fileName,
                                       std::string_view expandName);
  // The base already ends in "/", so relativelyPath should not begin with one.
  static std::string GetAbsolutePath(ResLoadLocation loadType, std::string_view relativelyPath);
  // A path that does not start with the directory comes back whole, with "/" for each backslash.
  static std::string GetDirectoryRelativePath(std::string_view DirectoryPath,
                                              std::string_view FullPath);
  static std::string GetEditorPath(std::string_view directoryName, std::string_view fileName,
                                   std::string_view expandName);
};

}  // namespace fp

/*
 * Finds a resource by joining each folder, the path and each extension until a regular file turns
 * up. The folder list is shared by all calls and built on first use.
 */
#include "engine/system/resources.h"

#include <filesystem>

#include "engine/system/files.h"

namespace fp {
namespace {

namespace fs = std::filesystem;

std::vector<std::string>& SearchList() {
  // For a program at /opt/game/bin/game this is /opt/game/resources.
  static std::vector<std::string> folders{
      fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources"};
  return folders;
}

}  // namespace

const std::vector<std::string>& Resources::Folders() { return SearchList(); }

void Resources::SearchFirst(std::string folder) {
  SearchList().insert(SearchList().begin(), std::move(folder));
}

std::optional<std::string> Resources::Locate(std::string_view path,
                                             std::initializer_list<std::string_view> extensions) {
  // The folder counts before the extension: a .txt in the first folder wins over a .json in the
  // second.
  for (const std::string& folder : Folders()) {
    for (std::string_view extension : extensions) {
      std::string file = folder + '/';
      file.append(path).append(extension);
      // With an error code, a path that cannot be examined counts as not found instead of
      // throwing.
      std::error_code unreadable;
      if (fs::is_regular_file(file, unreadable)) return file;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
  const auto file = Locate(path, {".json", ".csv", ".tsv", ".txt"});
  if (!file) return std::nullopt;
  return Files::Read(*file);
}

}  // namespace fp

/*
 * Creates, empties, copies and searches folders through std::filesystem, and takes file names
 * apart. The plain methods let its exceptions through, while the "Safe" ones pass an error code
 * they never look at and go on with the next entry. Both ways of emptying a folder work from the
 * list that EntriesOf makes beforehand. RecursionFileExecute runs its handler over the sorted
 * result of GetAllFileNamesByPath.
 */
#include "framework/core/file_tool.h"

#include <algorithm>
#include <filesystem>

#include "engine/system/log.h"

namespace fp {
namespace {

namespace fs = std::filesystem;

// The entries are copied into a list first, because it is unspecified whether a directory iterator
// notices files that are added or removed while it runs. A folder that is missing or cannot be
// opened gives an empty list.
std::vector<fs::path> EntriesOf(const fs::path& folder) {
  std::error_code unreadable;
  return {fs::directory_iterator(folder, unreadable), fs::directory_iterator()};
}

}  // namespace

void FileTool::CreatFilePath(const std::string& filepath) {
  CreatPath(fs::path(filepath).parent_path());
}

void FileTool::CreatPath(const std::string& path) {
  // A bare file name has an empty parent path, which create_directories would report as an error.
  if (!path.empty()) fs::create_directories(path);
}

void FileTool::DeleteDirectory(const std::string& path) {
  for (const fs::path& entry : EntriesOf(path)) fs::remove_all(entry);
}

void FileTool::SafeDeleteDirectory(const std::string& path) {
  std::error_code skipped;
  for (const fs::path& entry : EntriesOf(path)) {
    // symlink_status does not follow links, so a link to a folder is removed itself and the folder
    // it points to keeps its contents. A real folder must be emptied first, as fs::remove takes
    // only empty ones; if something in it could not be deleted, it stays too.
    if (fs::is_directory(fs::symlink_status(entry, skipped))) SafeDeleteDirectory(entry);
    fs::remove(entry, skipped);
  }
}

void FileTool::CopyDirectory(const std::string& sourcePath, const std::string& destinationPath) {
  CreatPath(destinationPath);
  fs::copy(sourcePath, destinationPath,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void FileTool::SafeCopyDirectory(const std::string& sourcePath,
                                 const std::string& destinationPath) {
  std::error_code skipped;
  fs::create_directories(destinationPath, skipped);
  for (const fs::path& entry : EntriesOf(sourcePath)) {
    const fs::path target = destinationPath / entry.filename();
    if (fs::is_directory(entry, skipped)) {
      SafeCopyDirectory(entry, target);
    } else {
      // A file that cannot be copied is left out and the rest still follow.
      fs::copy_file(entry, target, fs::copy_options::overwrite_existing, skipped);
    }
  }
}

void FileTool::ChangeFileName(const std::string& path, const std::string& newName) {
  // `newName` is a whole path: a bare name lands in the working directory, not beside the old
  // file.
  if (fs::exists(path)) fs::rename(path, newName);
}

std::string FileTool::RemoveExpandName(const std::string& name) {
  // Only the last extension goes, and the folders stay: "a/b.tar.gz" becomes "a/b.tar".
  return fs::path(name).replace_extension();
}

std::string FileTool::GetExpandName(const std::string& name) {
  // extension() includes the dot, which is erased here. Without an extension the string is empty,
  // and erasing from it at 0 is allowed.
  return fs::path(name).extension().string().erase(0, 1);
}

std::string FileTool::GetFileNameByPath(const std::string& path) {
  return fs::path(path).filename();
}

std::string FileTool::GetFileNameBySring(std::string_view path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is returned.
  return std::string(path.substr(path.rfind('/') + 1));
}

void FileTool::RecursionFileExecute(const std::string& path, const std::string& expandName,
                                    const std::function<void(const std::string&)>& handle) {
  // The list is complete before the first call, so the handler may add or delete files. An
  // exception from it costs only the file at hand.
  for (const std::string& file : GetAllFileNamesByPath(path, {expandName})) {
    try {
      handle(file);
    } catch (const std::exception& error) {
      Log::Error("RecursionFileExecute Error :{} {}", file, error.what());
    }
  }
}

std::vector<std::string> FileTool::GetAllFileNamesByPath(
    const std::string& path, const std::vector<std::string>& expandNames) {
  std::vector<std::string> files;
  try {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
      const std::string file = entry.path();
      const auto matches = [&](const std::string& extension) {
        // Compares the end of the whole path, case included, so "tar.gz" works as an extension as
        // well.
        return file.ends_with("." + extension);
      };
      if (entry.is_regular_file() && std::ranges::any_of(expandNames, matches))
        files.push_back(file);
    }
  } catch (const fs::filesystem_error& error) {
    Log::Error("RecursionFileExecute Error :{} {}", path, error.what());
  }
  // Directory order is unspecified; sorting makes it repeatable. After an error this holds the
  // files found up to then.
  std::ranges::sort(files);
  return files;
}

}  // namespace fp

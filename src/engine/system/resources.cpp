#include "engine/system/resources.h"

#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/system/files.h"
#include "engine/system/time.h"

namespace fp {
namespace {

namespace fs = std::filesystem;

std::vector<std::string>& SearchList() {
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
  for (const std::string& folder : Folders()) {
    for (std::string_view extension : extensions) {
      std::string file = folder + '/';
      file.append(path).append(extension);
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

std::any Resources::Load(std::string_view path) {
  if (Template found = Template::Find(path)) return found;
  if (Sprite found = Sprite::Find(path)) return found;
  if (auto found = ReadText(path)) return std::move(*found);
  if (auto found = Locate(path, {".ogg"}) ? AudioClip::Load(path) : nullptr) return found;
  return {};
}

ResourceRequest::ResourceRequest(std::string path)
    : path_(std::move(path)), frame_(Time::Frame()) {}

bool ResourceRequest::IsDone() const { return Time::Frame() > frame_; }

std::any ResourceRequest::Result() const { return IsDone() ? Resources::Load(path_) : std::any(); }

}  // namespace fp

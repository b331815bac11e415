/*
 * Looks up named sprites in a catalogue that is read from the index files of the resource folders
 * at first use and then kept. A Sprite shares immutable Data, so the methods that alter one copy
 * the Data and leave other handles as they were. Sprites made from pictures never enter the
 * catalogue, and Find does not see them.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/system/diagnostics.h"
#include "engine/system/resources.h"

namespace fp {
namespace {

namespace fs = std::filesystem;
using Catalogue = std::map<std::string, Sprite, std::less<>>;

// An index has a line for each sprite: its path; its page and the page's size; its place and size
// there; its size in canvas units; its pivot; its slice borders.
void ReadIndex(const fs::path& file, Catalogue& catalogue) {
  // Sprites of one page share one Texture, and so one cached copy of its pixels.
  std::map<std::string, std::shared_ptr<Texture>> pages;
  std::ifstream lines(file);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    Sprite::Data data;
    std::string pageFile;
    Vec2 pageSize, corner, pixels;
    std::istringstream fields(line);
    fields >> data.path >> pageFile;
    for (Vec2* pair : {&pageSize, &corner, &pixels, &data.size, &data.pivot}) {
      fields >> pair->x >> pair->y;
    }
    fields >> data.slice.left >> data.slice.top >> data.slice.right >> data.slice.bottom;
    // Any field that is absent or not a number fails the stream, and so does a blank line.
    if (!fields)
      throw std::runtime_error(fmt::format("{}:{}: not a sprite", file.string(), number));

    auto& page = pages[pageFile];
    if (!page) {
      page = std::make_shared<Texture>();
      page->file = file.parent_path() / pageFile;
    }
    data.texture = page;
    // On a page of 1024 by 512, a corner at 256, 128 and a size of 128 by 64 give 0.25, 0.25 to
    // 0.375, 0.375.
    data.uv = {corner / pageSize, (corner + pixels) / pageSize};
    // The first sprite of a path wins, so earlier resource folders take precedence over later
    // ones.
    catalogue.try_emplace(data.path, data);
  }
}

const Catalogue& Baked() {
  static const Catalogue baked = [] {
    Catalogue catalogue;
    for (const fs::path folder : Resources::Folders()) {
      // With an error code, a folder without "Art" yields no entries instead of throwing.
      std::error_code noArt;
      for (const auto& entry : fs::directory_iterator(folder / "Art", noArt)) {
        if (entry.path().extension() == ".sprites") ReadIndex(entry.path(), catalogue);
      }
    }
    return catalogue;
  }();
  return baked;
}

}  // namespace

Sprite::Sprite(std::string_view path) : Sprite(Find(path)) {
  if (!data_) Diagnostics::Missing(fmt::format("sprite {}", path));
}

Sprite::Sprite(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}

Sprite Sprite::Find(std::string_view path) {
  const auto found = Baked().find(path);
  return found == Baked().end() ? Sprite() : found->second;
}

std::vector<Sprite> Sprite::FindAll(std::string_view prefix) {
  std::vector<Sprite> sprites;
  // Paths are sorted, so those with the prefix stand together and the first mismatch ends the
  // search.
  for (auto it = Baked().lower_bound(prefix); it != Baked().end(); ++it) {
    if (!it->first.starts_with(prefix)) break;
    sprites.push_back(it->second);
  }
  return sprites;
}

Sprite Sprite::FromPicture(std::string name, Picture picture) {
  const Vec2 size{picture.width, picture.height};
  auto texture = std::make_shared<Texture>();
  texture->pixels = std::move(picture);
  return Sprite(Data{.path = std::move(name), .texture = std::move(texture), .size = size});
}

Sprite Sprite::White() {
  static const Sprite white = FromPicture("White", {4, 4, std::vector<uint8_t>(4 * 4 * 4, 255)});
  return white;
}

const Sprite::Data* Sprite::operator->() const {
  if (!data_) throw std::logic_error("An empty sprite was used");
  return data_.get();
}

std::string Sprite::Name() const {
  // Without a slash, rfind gives npos, and adding 1 wraps it to 0: the whole path is the name.
  return data_ ? data_->path.substr(data_->path.rfind('/') + 1) : std::string();
}

// The result holds new Data, so it does not compare equal to the original even with the same
// pivot.
Sprite Sprite::WithPivot(Vec2 pivot) const {
  if (!data_) return {};
  Data data = *data_;
  data.pivot = pivot;
  return Sprite(std::move(data));
}

Sprite Sprite::Cropped(const Rect& fractions) const {
  if (!data_) return {};
  Data data = *data_;
  data.uv = data_->uv.PartFromBottom(fractions);
  // Half the width of a sprite of 100 by 40 is 50 by 40. The slice borders are dropped, since they
  // were measured from the old edges.
  data.size *= fractions.Size();
  data.slice = {};
  return Sprite(std::move(data));
}

SpriteAtlas SpriteAtlas::Load(const std::string& folder) {
  SpriteAtlas atlas;
  // The slash keeps "icons" from matching "icons2/sword". An atlas without sprites keeps an empty
  // folder, which makes it test false.
  if (!Sprite::FindAll(folder + '/').empty()) atlas.folder_ = folder + '/';
  return atlas;
}

}  // namespace fp

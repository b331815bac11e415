// Sprites: named pieces of textures. Nothing is decoded until something is really drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/picture.h"

namespace fp {

// Canvas units to a world unit.
inline constexpr float kPixelsPerUnit = 100;

// A baked page, named by its file, or pixels made at run time.
struct Texture : std::enable_shared_from_this<Texture> {
  std::string file;
  Picture pixels;
  int revision = 0;  // raised by whoever changes `pixels`
};

struct Borders {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// A cheap, copyable handle; tests false when it holds nothing.
class Sprite {
 public:
  struct Data {
    std::string path;
    std::shared_ptr<Texture> texture;
    Rect uv{{0, 0}, {1, 1}};  // fractions of the texture from its top left
    Vec2 size;                // canvas units
    Vec2 pivot{0.5f, 0.5f};
    Borders slice;  // canvas units that keep their size when the sprite is stretched
  };

  Sprite() = default;
  // A baked sprite. One that does not exist is reported as missing and stays empty.
  explicit Sprite(std::string_view path);
  explicit Sprite(Data data);

  // As the constructor, without the report.
  static Sprite Find(std::string_view path);
  // The baked sprites whose path starts with `prefix`, ordered by path.
  static std::vector<Sprite> FindAll(std::string_view prefix);
  static Sprite FromPicture(std::string name, Picture picture);
  // Plain white, to be tinted.
  static Sprite White();

  explicit operator bool() const { return data_ != nullptr; }
  // Throws when it is empty.
  const Data* operator->() const;
  bool operator==(const Sprite&) const = default;

  // The last segment of the path.
  std::string Name() const;
  // Around the pivot, in canvas units.
  Rect Bounds() const { return Rect::AroundPivot((*this)->size, (*this)->pivot); }
  Sprite WithPivot(Vec2 pivot) const;
  // A piece of it, given in fractions from its bottom left.
  Sprite Cropped(const Rect& fractions) const;

 private:
  std::shared_ptr<const Data> data_;
};

// The sprites of one resource folder, by name.
class SpriteAtlas {
 public:
  SpriteAtlas() = default;
  // Empty when the folder holds no sprite.
  static SpriteAtlas Load(const std::string& folder);

  explicit operator bool() const { return !folder_.empty(); }
  Sprite GetSprite(const std::string& name) const { return Sprite::Find(folder_ + name); }

 private:
  std::string folder_;
};

}  // namespace fp

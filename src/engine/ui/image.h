// Pictures that fill their object's rectangle.
#pragma once

#include "engine/render/renderer.h"

namespace fp {

// A sprite with slice borders keeps them at their size. Images let the pointer through: add a
// PointerTarget to stop it.
class Image : public Renderer {
 public:
  // Which part shows while `fillAmount` is below 1.
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

  explicit Image(Sprite sprite = {}, Color color = kWhite);

  void SetNativeSize();
  std::optional<Rect> Bounds() const override;

  Sprite sprite;  // an empty one shows nothing
  Fill fill = Fill::FromLeft;
  float fillAmount = 1;
  bool preserveAspect = false;
  float sliceScale = 1;  // of the borders

 private:
  void Paint(const Painter& painter) override;
  void PaintSlices(const Painter& painter, const Rect& rect, const Rect& shown) const;
  void PaintSector(const Painter& painter, const Rect& rect) const;
};

// A picture that was not baked, such as a downloaded one. Without one it is a plain colour.
class RawImage : public Renderer {
 public:
  std::optional<Rect> Bounds() const override { return gameObject().LocalRect(); }

  Sprite texture;

 private:
  void Paint(const Painter& painter) override;
};

// A child with an image. Without a size it takes the sprite's.
Image& AddImage(GameObject& parent, std::string name, std::string_view sprite, Vec2 position = {},
                Vec2 size = {});

}  // namespace fp

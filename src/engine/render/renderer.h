// Components that take part in the one drawing order: by sorting layer, then by sorting order,
// then as the hierarchy lists them (parents before children, earlier siblings first).
#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace fp {

enum class SortingLayer { Default, Guide };

// What an object inherits from those above it when the scene is looked at.
struct Placement {
  Affine worldToScreen;
  Rect clip;
  float opacity = 1;
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
};

// Anything that covers a piece of the screen or changes how its object and those below it do.
class Visual : public Component {
 public:
  virtual void Adjust(Placement& /*placement*/) {}
  // What it covers, in its object's coordinates; nothing when it shows nothing.
  virtual std::optional<Rect> Bounds() const { return std::nullopt; }
  virtual void Draw(const Painter& /*painter*/) {}

  // Unset, it sorts with the canvas above it, or at 0 when there is none.
  std::optional<int> sortingOrder;

 protected:
  Visual* AsVisual() final { return this; }
};

// A visual that draws. Its colour and blend reach Draw through the painter.
class Renderer : public Visual {
 public:
  Color color;
  Blend blend = Blend::Normal;

  // Lets the painter take on this renderer's colour and blend, then calls Paint.
  void Draw(const Painter& painter) final;

 protected:
  virtual void Paint(const Painter& painter) = 0;
};

// A sprite in the world, around its pivot, at 100 canvas units to a unit of its object.
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, std::optional<int> order = {});

  std::optional<Rect> Bounds() const override;

  Sprite sprite;

 private:
  void Paint(const Painter& painter) override;
};

}  // namespace fp

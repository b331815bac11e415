// A shade over its object's rectangle, with a soft hole wherever one of `holes` is switched on.
// Holes must not overlap.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace fp {

class Spotlight : public Renderer {
 public:
  std::optional<Rect> Bounds() const override { return gameObject().LocalRect(); }

  std::vector<Ref<GameObject>> holes;

 private:
  void Paint(const Painter& painter) override;
  // From left to right.
  std::vector<Rect> OpenHoles() const;

  // Without its rim, which is filtered together with what lies beside it in the atlas.
  Sprite hole_ = Sprite("Play/hole").Cropped({{0.1f, 0.1f}, {0.9f, 0.9f}});
};

}  // namespace fp

// Sample components that turn, move and zoom their object by touch. No screen of the game uses
// them.
#pragma once

#include <optional>

#include "engine/ui/pointer_target.h"

namespace fp {

// A sideways drag turns the object about the vertical axis.
class ModelRotate : public PointerTarget {
 public:
  bool WantsDrag() const override { return true; }
  void OnDrag(const PointerEvent& event) override;

  float rotateSpeed = 1;  // degrees a pixel

 private:
  std::optional<Vec2> mousePos;
};

// Follows a drag, within bounds, unless the interface has the pointer.
class SimpleMove : public Component {
  void Update() override;
  void LateUpdate() override;
};

// Only says that it is obsolete.
class SimpleRotateScale : public Component {
  void Update() override;
};

// A pinch zooms the object about the fingers, within bounds.
class SimpleRotateScaleRelative : public Component {
  void LateUpdate() override;
};

}  // namespace fp

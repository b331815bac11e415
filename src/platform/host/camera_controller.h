// Has the main camera see the screen canvas on its object.
#pragma once

#include "engine/ui/canvas.h"

namespace fp {

class CameraController : public Component {
 private:
  void Awake() override { Get<ScreenCanvas>()->camera = Camera::Main(); }
};

}  // namespace fp

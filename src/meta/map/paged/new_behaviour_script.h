// A layout aid for a group of level buttons. It acts only in the development environment.
#pragma once

#include "engine/scene/component.h"
#include "engine/system/device.h"

namespace fp::Common {

class NewBehaviourScript : public Component {
 public:
  void Reset() {
    if (!Device::IsEditor()) return;
    for (const Ref<GameObject>& button : gameObject().Children()) {
      button->SetScale(1.2f);
      if (button->ChildCount() > 0) button->Child(0).SetAnchoredPosition({0, -8});
    }
  }
};

}  // namespace fp::Common

// Holds the sprites of the bubbles and their covers. The first one that a scene places stays for
// the whole run; later ones remove themselves.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace fp {

class ResManage : public Component {
 public:
  static inline Ref<ResManage> Instance;

  std::vector<Sprite> bubbles;
  std::vector<Sprite> bubbleTops;

 private:
  void Awake() override {
    if (Instance) {
      Destroy(gameObject());
    } else {
      gameObject().KeepAcrossScenes();
      Instance = *this;
    }
  }
};

}  // namespace fp

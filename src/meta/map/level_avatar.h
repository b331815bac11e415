// Makes the player's marker, or a level's decoration, float up and down.
#pragma once

#include "engine/scene/component.h"

namespace fp::Common {

class LevelAvatar : public Component {
 public:
  static inline Ref<LevelAvatar> Instance;

  void StartFloatingAnimation() { floating = true; }

  bool floating = false;
  float runningTime = 0;

 private:
  void Awake() override { Instance = this; }
  void Update() override;
};

}  // namespace fp::Common

// The scene between any two others. Behind the transition's picture it clears away what the last
// scene left and goes on to ApplicationManager::SceneName.
#pragma once

#include "engine/scene/component.h"

namespace fp {

class LoadingScene : public Component {
 public:
  static inline Ref<LoadingScene> Instance;

  Ref<GameObject> img;

 private:
  void Awake() override { Instance = *this; }
  void Start() override;
};

}  // namespace fp

// Lights the launcher and the aim in the colour of the next shot, and follows a shot with a trail.
#pragma once

#include <array>
#include <vector>

#include "engine/render/particles.h"

namespace fp {

class ShotGlow : public Component {
 public:
  // For the five plain colours, and then for a skill or prop.
  std::array<Color, 6> palette;
  std::vector<Ref<Renderer>> tinted;
  Ref<GameObject> halo;  // shown while a bubble waits in the launcher
  Ref<ParticleSystem> trail;

 private:
  void Start() override { trail->Stop(); }
  void LateUpdate() override;

  bool flying_ = false;
};

}  // namespace fp

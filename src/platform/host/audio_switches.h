// The music and sound switches of the platform's pages. They flip stored flags and show them; the
// game's volumes do not follow.
#pragma once

#include "engine/scene/component.h"
#include "platform/host/archive_controller.h"

namespace fp {

class AudioController {
 public:
  // The flags are read from the store whenever they are needed, so there is nothing to prepare.
  static void Init() { inited = true; }
  static void SwitchMusic() { ArchiveController::SetMusic(!ArchiveController::GetMusic()); }
  static void SwitchSound() { ArchiveController::SetSound(!ArchiveController::GetSound()); }

  static inline bool inited = false;
};

template <bool (*IsSet)(), void (*Flip)()>
class FlagSwitch : public Component {
 public:
  // For the template to bind.
  void OnClick() { Flip(); }

  Ref<GameObject> on, off;

 private:
  void Start() override { Update(); }
  void Update() override {
    on->SetActive(IsSet());
    off->SetActive(!IsSet());
  }
};

using SwitchMusic = FlagSwitch<ArchiveController::GetMusic, AudioController::SwitchMusic>;
using SwitchSound = FlagSwitch<ArchiveController::GetSound, AudioController::SwitchSound>;

}  // namespace fp

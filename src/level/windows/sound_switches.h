// The part of a window that switches the effects and the music on and off.
#pragma once

#include "engine/scene/game_object.h"

namespace fp {

struct SoundSwitches {
  // Each switches between silence and full volume, and stores the choice.
  void SwitchSound() const;
  void SwitchMusic() const;
  void ShowSwitches() const;

  Ref<GameObject> SoundClose, MusicClose;  // the marks for "off"
};

}  // namespace fp

// Where the three volumes are stored: the record group GameSettingData and its keys. These
// spellings are in the files on the players' devices, so none of them may change. They stand
// beside the sound, which lies below the player's own groups (framework/player/record_keys.h).
#pragma once

#include "framework/core/record_key.h"

namespace fp {

struct GameSettingDataKey {
  static constexpr char Group[] = "GameSettingData";

  FP_RECORD_KEY(TotleVolume);
  FP_RECORD_KEY(MusicVolume);
  FP_RECORD_KEY(SFXVolume);
};

}  // namespace fp

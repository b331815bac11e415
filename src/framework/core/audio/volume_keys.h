// Where the three volumes are stored: the record group GameSettingData and its keys. These
// spellings are in the files on the players' devices, so none of them may change.
#pragma once

namespace fp {

struct GameSettingDataKey {
  static constexpr char Group[] = "GameSettingData";

  static constexpr char TotleVolume[] = "TotleVolume";
  static constexpr char MusicVolume[] = "MusicVolume";
  static constexpr char SFXVolume[] = "SFXVolume";
};

}  // namespace fp

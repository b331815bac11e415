/*
 * Flips the two volumes between 0 and 1, saves them, and redraws the marks from what
 * AudioPlayManager holds.
 */
#include "level/windows/sound_switches.h"

#include "framework/core/audio/audio_play_manager.h"

namespace fp {

void SoundSwitches::SwitchSound() const {
  // Any volume above 0 counts as on: 0.4 goes to 0, and the next switch gives 1.
  AudioPlayManager::SetSFXVolume(AudioPlayManager::SFXVolume() > 0 ? 0 : 1);
  AudioPlayManager::SaveVolume();
  ShowSwitches();
}

void SoundSwitches::SwitchMusic() const {
  AudioPlayManager::SetMusicVolume(AudioPlayManager::MusicVolume() > 0 ? 0 : 1);
  AudioPlayManager::SaveVolume();
  ShowSwitches();
}

void SoundSwitches::ShowSwitches() const {
  SoundClose->SetActive(AudioPlayManager::SFXVolume() == 0);
  MusicClose->SetActive(AudioPlayManager::MusicVolume() == 0);
}

}  // namespace fp

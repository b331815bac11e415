// The platform's view of the game that it is built into.
#pragma once

#include "framework/player/level_progress.h"
#include "platform/host/archive_controller.h"

namespace fp {

struct UserInfo;

class Custom {
 public:
  static constexpr char scheme[] = "skeltomar";

  // The selected level.
  static int GetLevelPlaying() { return LevelProgress::hook->SelectedLevel(); }

  static bool GetMusicStatus() { return ArchiveController::GetMusic(); }
  static bool GetSoundStatus() { return ArchiveController::GetSound(); }
  static void SetMusicStatus(bool on) { ArchiveController::SetMusic(on); }
  static void SetSoundStatus(bool on) { ArchiveController::SetSound(on); }

  // This game keeps its own volumes, and ignores these.
  static void MusicOn() {}
  static void MusicOff() {}
  static void SoundOn() {}
  static void SoundOff() {}

  static bool IsDomestic() { return false; }
  static void SetUserInfo(const UserInfo& info);
  // Whole seconds between two readings of the clock.
  static int GetTimeSpanSub(double last, double next);
};

}  // namespace fp

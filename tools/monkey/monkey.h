// The random player. It does whatever a player, a host and a phone can do, in any order, and
// watches for errors in the log, impossible figures and states with no way out.
#pragma once

#include <set>

#include "monkey/player.h"

namespace fp::monkey {

// What is spoilt for a run. Errors in the log are then to be expected, but still no crash.
enum class Damage { None, Levels, Saves, Tables, Answers };

class Monkey {
 public:
  // Spoilt levels are put into `resourceFolder`.
  Monkey(Player& player, Damage damage, std::string resourceFolder);

  // Throws at the first fault.
  void Play(float seconds);
  // The scenes, windows and pages that it came across.
  const std::set<std::string>& Seen() const { return seen_; }

 private:
  void Act();
  void CheckLog();
  void CheckFigures();
  void CheckWayOut();

  void TapTarget();
  void TapTwice();
  void TapAnywhere();
  void Drag();
  void Scroll();
  void Type();
  void Shoot();
  void PlayWell();
  void OpenWindow();
  void EnterLevel();
  void EnterMap();
  void SendMessage();
  void SendSpoiltMessage();
  void SwitchVideos();
  void ShiftClock();
  void ChangePace();
  void Stall();
  void Idle();
  void Look();

  Player& player_;
  drive::Session& session_;
  Dice& dice_;
  const Damage damage_;
  const std::string resourceFolder_;
  std::set<std::string> seen_;
};

}  // namespace fp::monkey

// What the random player and the search for a way out have in common: hands, whims and a diary.
#pragma once

#include <fmt/core.h>

#include <deque>

#include "drive/session.h"
#include "monkey/mutate.h"
#include "monkey/targets.h"

namespace fp::monkey {

class Player {
 public:
  // `traces` prints each note as it is made.
  Player(drive::Session& session, Dice& dice, bool traces)
      : session(session), dice(dice), traces_(traces) {}

  // Says what is done next. The process is ended when no note follows for minutes: the game hangs.
  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    Keep(fmt::vformat(format, fmt::make_format_args(args...)));
  }
  const std::deque<std::string>& LastNotes() const { return notes_; }

  // A command of the driver, which may be refused.
  void Run(const std::string& command);
  void Tap(const Target& target);
  Vec2 AnyPoint();
  // At any cell that can be reached. True when a shot left.
  bool Shoot();

  drive::Session& session;
  Dice& dice;

 private:
  void Keep(std::string_view note);

  const bool traces_;
  std::deque<std::string> notes_;
};

}  // namespace fp::monkey

// The driver's commands: a table, to which each topic's file adds its rows.
#pragma once

#include <string>
#include <vector>

#include "drive/session.h"

namespace fp::drive {

class Call;

struct Command {
  // The name, then a word for each argument: "[X]" may be left out, and a last one written "X..."
  // is the rest of the line.
  std::string usage;
  std::string summary;
  // Adds its fields to the answer. It fails by throwing.
  void (*run)(Session& session, const Call& call, Json& answer);
};

std::vector<Command> TimeCommands();
std::vector<Command> PointerCommands();
std::vector<Command> ScreenCommands();
std::vector<Command> HostCommands();
std::vector<Command> LevelCommands();

// A line, matched with its command's usage.
class Call {
 public:
  // Throws when there is no such command, or it has too many or too few arguments.
  explicit Call(std::string_view line);

  const Command& command() const { return *command_; }

  // Arguments count from 0. One that was left out is an empty text.
  const std::string& Text(size_t index) const { return arguments_.at(index); }
  // These throw on anything else.
  double Number(size_t index) const;
  int Integer(size_t index) const;

 private:
  const Command* command_;
  std::vector<std::string> arguments_;
};

}  // namespace fp::drive

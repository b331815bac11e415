/*
 * Turns a line of text into a command and its arguments. The rows of all topics are joined into
 * one table on first use; the first word of a line picks a row, and that row's usage text then
 * decides how the rest is cut up. The usage is thus a grammar as well as a help text.
 */
#include "drive/commands.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "framework/core/strings.h"

namespace fp::drive {
namespace {

// Declared ahead, because the table holds Help and Help lists the table.
const std::vector<Command>& AllCommands();

void Help(Session&, const Call&, Json& answer) {
  for (const Command& command : AllCommands()) answer["commands"][command.usage] = command.summary;
}

const std::vector<Command>& AllCommands() {
  // Built once and never changed, so the pointer that a Call keeps into it stays valid.
  static const std::vector<Command> all = [] {
    std::vector<Command> commands{{"help", "lists the commands", Help}};
    for (const auto& topic :
         {TimeCommands(), PointerCommands(), ScreenCommands(), HostCommands(), LevelCommands()}) {
      commands.insert(commands.end(), topic.begin(), topic.end());
    }
    return commands;
  }();
  return all;
}

constexpr std::string_view kBlanks = " \t\r";

// Removes the first word, and the blanks on either side of it.
std::string_view TakeWord(std::string_view& text) {
  const auto skipBlanks = [&] {
    // With nothing but blanks left, the search gives npos; the minimum turns that into the whole
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  };
  skipBlanks();
  const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
  text.remove_prefix(word.size());
  skipBlanks();
  return word;
}

const Command& FindCommand(std::string_view name) {
  for (const Command& command : AllCommands()) {
    // TakeWord shortens the view it is given, so it works on a local one and the table keeps its
    // text.
    if (std::string_view usage = command.usage; TakeWord(usage) == name) return command;
  }
  throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
}

template <class T>
T Parsed(const std::string& text, std::string_view kind) {
  if (const std::optional<T> value = ParseDecimal<T>(text)) return *value;
  throw std::runtime_error(fmt::format("\"{}\" is not {}", text, kind));
}

}  // namespace

// Finding the command also takes its name off `line`, so the body sees the arguments alone.
Call::Call(std::string_view line) : command_(&FindCommand(TakeWord(line))) {
  line = line.substr(0, line.find_last_not_of(kBlanks) + 1);
  std::string_view usage = command_->usage;
  bool complete = true;
  for (TakeWord(usage); !usage.empty();) {
    const std::string_view parameter = TakeWord(usage);
    const bool isRest = parameter.find("...") != parameter.npos;
    arguments_.emplace_back(isRest ? std::exchange(line, {}) : TakeWord(line));
    // A missing argument is stored as an empty text, so the indexes still match the usage.
    if (arguments_.back().empty() && !parameter.starts_with('[')) complete = false;
  }
  if (!complete || !line.empty()) throw std::runtime_error("usage: " + command_->usage);
}

double Call::Number(size_t index) const { return Parsed<double>(Text(index), "a number"); }
int Call::Integer(size_t index) const { return Parsed<int>(Text(index), "a whole number"); }

}  // namespace fp::drive

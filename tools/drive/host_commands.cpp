/*
 * Lets commands play the host's side: they pass messages into the game, choose how rewarded videos
 * are answered, and read back what the game asked of the host. The session's recording front holds
 * the chosen video answer, so it lasts into later commands.
 */
#include <nlohmann/json.hpp>

#include "drive/commands.h"

namespace fp::drive {
namespace {

void Send(Session&, const Call& call, Json&) {
  Host::SendMessage(call.Text(0), call.Text(1), call.Text(2));
}

void AnswerVideos(Session& session, const Call& call, Json&) {
  const std::string& how = call.Text(0);
  if (how != "watch" && how != "skip") throw std::runtime_error("usage: " + call.command().usage);
  session.hostFront().watchesVideos = how == "watch";
}

void Calls(Session& session, const Call&, Json& answer) {
  // Set up first, so that the answer has an empty array when there were no calls.
  answer["host"] = Json::array();
  for (const auto& [method, arguments] : session.hostFront().TakeCalls()) {
    Json args = Json::array();
    for (const HostArgument& argument : arguments) {
      // Each argument goes in as the type it holds, not as text.
      std::visit([&](const auto& value) { args.push_back(value); }, argument);
    }
    answer["host"].push_back({{"method", method}, {"args", args}});
  }
  answer["sounds"] = session.TakeSounds();
}

}  // namespace

std::vector<Command> HostCommands() {
  return {
      {"send OBJECT MESSAGE [TEXT...]", "a host message, heard in the next frame", Send},
      {"videos watch|skip", "how the host answers rewarded videos from now on", AnswerVideos},
      {"calls", "the host calls and the sounds since the last time", Calls},
  };
}

}  // namespace fp::drive

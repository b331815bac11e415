/*
 * Reads the list of manager templates from a JSON resource and instantiates them in the order
 * listed. Without the resource it logs a hint and the start goes on with no managers made.
 */
#include "app/startup/manager_creator.h"

#include <nlohmann/json.hpp>

#include "engine/scene/template.h"
#include "engine/system/log.h"
#include "engine/system/resources.h"

namespace fp {

ManagerCreator::ManagerCreator(const std::string& asset) {
  const nlohmann::json fields = nlohmann::json::parse(asset);
  // Both fields are required: at() throws when one is missing, and get_to() when its type does not
  // fit.
  fields.at("m_isCheckLog").get_to(m_isCheckLog);
  fields.at("m_createManagers").get_to(m_createManagers);
}

void ManagerCreator::InitializeBeforeSceneLoad() {
  const std::optional<std::string> asset = Resources::ReadText("ManagerCreator");
  if (!asset) {
    Log::Info(
        "The manager creator does not exist: add assets/text/ManagerCreator.json to make one");
    return;
  }
  const ManagerCreator creator(*asset);
  std::string made;
  int number = 0;
  for (const std::string& path : creator.createManagers()) {
    // Instantiating is part of building the log text, so this must run even when logging is off.
    // Empty paths are skipped and use up no number: "A", "", "B" are numbered 1 and 2.
    if (!path.empty()) made += fmt::format("\n{}: {}", ++number, Instantiate(path).name);
  }
  if (creator.m_isCheckLog) Log::Info("Create manager class complete.{}", made);
}

}  // namespace fp

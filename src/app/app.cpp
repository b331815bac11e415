/*
 * Registers every folder's scenes and templates and connects the hooks, then makes the listed
 * managers, and only then loads the main scene, whose builder must be registered by that time.
 */
#include "app/app.h"

#include "app/startup/manager_creator.h"
#include "app/views/startup_views.h"
#include "app/wiring/wiring.h"
#include "engine/scene/template.h"
#include "framework/startup/game_entry.h"

namespace fp {

void App::Install() {
  WireFramework();
  WirePlatform();
  WireBoard();
  WireLevel();
  WireMeta();
  RegisterStartupViews();
}

void App::Start() {
  Install();
  ManagerCreator::InitializeBeforeSceneLoad();
  Scenes::Load(GameEntry::MainScene);
}

}  // namespace fp

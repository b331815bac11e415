#include "framework/startup/loading_scene.h"

#include "framework/core/application_manager.h"
#include "framework/core/global_event.h"
#include "framework/startup/transition_manager.h"
#include "framework/ui/ui_manager.h"

namespace fp {

void LoadingScene::Start() {
  // A failure here must not leave the player behind the picture for good.
  Guarded([] { UIManager::CloseAllUI(/*isPlayerAnim=*/false); });
  GlobalEvent::RemoveAllEvent();
  TransitionManager::Instance()->LoadSceneOut(ApplicationManager::SceneName);
}

}  // namespace fp

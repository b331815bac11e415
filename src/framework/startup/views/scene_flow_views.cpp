/*
 * Registers two builders: the overlay's template, which puts a TransitionManager on its root, and
 * the loading scene, whose LoadingScene gets a child object as its img.
 */
#include "framework/startup/views/scene_flow_views.h"

#include "engine/scene/template.h"
#include "framework/startup/game_entry.h"
#include "framework/startup/loading_scene.h"
#include "framework/startup/transition_manager.h"

namespace fp {

void RegisterSceneFlowViews() {
  Template::Register(kTransitionTemplate, [](GameObject& root) { root.Add<TransitionManager>(); });
  Scenes::Register(GameEntry::LoadingScene, [] {
    GameObject& root = GameObject::Create("LoadingScene");
    root.Add<LoadingScene>().img = root.AddChild("img");
  });
}

}  // namespace fp

/*
 * Starts scene changes, picks texts by language and loads the player's progress. A change goes
 * through LoadingScene, whose Start moves on to the scene named in ApplicationManager::SceneName.
 */
#include "framework/startup/game_entry.h"

#include "framework/core/application_manager.h"
#include "framework/data/text_tables.h"
#include "framework/player/map_data.h"
#include "framework/player/user_data.h"
#include "framework/startup/scene_hooks.h"
#include "framework/startup/transition_manager.h"
#include "framework/ui/owed_rewards.h"

namespace fp {

void GameEntry::ChangeScene(const std::string& sceneName) {
  TransitionManager& transition = TransitionManager::Instance();
  // A dropped change must not redirect the one under way, nor misname the scene that is showing.
  if (!transition.m_isTransition) ApplicationManager::SceneName = sceneName;
  transition.LoadSceneIn(LoadingScene, loadingBG);
  HostNotice::hook->OnSceneChange();
}

const std::string& GameEntry::GetString(std::string_view key) {
  return IsEnglish() ? DataLanguageEN::Instance().GetContentByKeyAndType(key, LanguageENType::Text)
                     : DataLanguageZH::Instance().GetContentByKeyAndType(key, LanguageZHType::Text);
}

void GameEntry::InitData() {
  // Must run before InitMapData, which picks the current chapter from the passed level that this
  // step may still update or recover.
  UserData::Instance().InitUserData();
  OwedRewards::PayAll();
  MapData::Instance().InitMapData();
}

}  // namespace fp

// The fixture for journeys that begin on the map.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/record_manager.h"
#include "framework/player/record_keys.h"
#include "journeys/journey.h"
#include "platform/pages/page_tag.h"

namespace fp {

class MapJourney : public Journey {
 protected:
  // Starts the game as a returning player, and waits until the splash has gone. Records that are
  // saved before this are the player's.
  void StartOnMap(int passedLevels = 0, const Strings& options = {}) {
    RecordManager::SaveRecord(UserDataKey::Group, UserDataKey::FirstInGame, 1);
    RecordManager::SaveRecord(LevelDataKey::Group, LevelDataKey::iNowPassLevelID, passedLevels);
    Start(options);
    Do("wait 3");
    // The daily cash page covers the map at the day's first opening.
    for (const auto& component : GameObject::Root().GetAllInChildren<Component>()) {
      if (component->gameObject().tag == kPageTag) component->gameObject().SetActive(false);
    }
  }
};

}  // namespace fp

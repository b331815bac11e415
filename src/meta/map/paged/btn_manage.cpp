/*
 * Prepares the next level's button and the chapter index once, when the object starts. The pass
 * record is loaded before BindCurrentNode, which takes the level for the button's number and click
 * from UserData.
 */
#include "meta/map/paged/btn_manage.h"

#include "board/level_manager.h"
#include "engine/system/log.h"
#include "framework/player/map_data.h"
#include "framework/player/user_data.h"
#include "meta/map/level_button.h"

namespace fp {

void BtnManage::Start() {
  const int selected = LevelManager::Instance().GetNowSelectLevel();
  Log::Info("======= GetNowLevel():{}", selected);
  Instance = this;
  UserData::Instance().bGrilMoveing = false;
  UserData::Instance().LoadNowPassLevelNumber();

  // iMapIndex counts from 0 but GetMapForLevelID from 1, hence the subtraction. The minimum keeps
  // the lookup on the last level when that one is already selected.
  MapData& chapters = MapData::Instance();
  iMapIndex = chapters.bFirstInMap
                  ? chapters.iNowMapID
                  : chapters.GetMapForLevelID(std::min(selected + 1, MapData::iMaxLevelID)) - 1;
  // The call inside the log arguments is what binds the button, so it must stay even if the
  // message goes.
  Log::Info("====== iNextLevel:{}", BindCurrentNode());
}

void BtnManage::PlayLevel(int level) { OfferLevel(level); }

}  // namespace fp

/*
 * Shows one chapter at a time and spreads its levels over a fixed set of buttons. iStart binds the
 * next level's button and the arrows, then opens the chapter of that level. GoMap works out the
 * chapter's level range and page count, and ShowPage renumbers the same buttons for a page. The
 * arrows turn pages within the chapter and stop at its first and last page.
 */
#include "meta/map/paged/map_manage.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/atlas_manager.h"
#include "framework/player/map_data.h"
#include "framework/player/user_data.h"
#include "meta/map/level_scene.h"

namespace fp {

void MapManage::iStart() {
  UserData::Instance().LoadNowPassLevelNumber();
  const int next = BindCurrentNode();
  btnPrevPage->onClick.Clear();
  btnPrevPage->onClick.Add(Owned(*this, [this] { PreviousPage(); }));
  btnNextPage->onClick.Clear();
  btnNextPage->onClick.Add(Owned(*this, [this] { NextPage(); }));
  // The lookup counts chapters from 1, GoMap from 0.
  GoMap(MapData::Instance().GetMapForLevelID(next) - 1, true);
}

void MapManage::GoMap(int index, bool binit) {
  if (!binit) LevelScene::Instance->ShowLodingUI();
  const MapData& chapters = MapData::Instance();
  iMapIndex = index;
  MapImage->sprite = AtlasManager::me().GetSprite(fmt::format("map_{:02}", index + 1),
                                                  AtlasManager::AtlasType::mapImage);
  MapImage->SetNativeSize();

  // A chapter the player has not reached shows only its blackened picture, without arrows, page
  // number or level buttons.
  const bool reached = chapters.iNowMapID >= index;
  MapImage->color = reached ? kWhite : kBlack;
  btnPrevPage->gameObject().SetActive(reached);
  btnNextPage->gameObject().SetActive(reached);
  txtPage->gameObject().SetActive(reached);
  goMapNodeGroup->SetActive(reached);

  const int pageSize = static_cast<int>(lstBtnNode.size());
  // LMapEndBtnID holds the last level before the chapter. With 20 there and 15 levels in the
  // chapter, the range is 21 to 35.
  levelFrom = chapters.LMapEndBtnID.at(index) + 1;
  levelTo = chapters.LMapEndBtnID[index] + chapters.LMapBtnCount[index];
  totalPage = std::max(chapters.LMapBtnCount[index] / pageSize, 1);
  // With levelFrom 21, 5 buttons to a page and level 28 next, this gives (28 - 21) / 5 + 1 = 2. It
  // is used only for the chapter the player is in; others open on page 1.
  const int pageOfNextLevel = (UserData::Instance().GetPassLevel() + 1 - levelFrom) / pageSize + 1;
  ShowPage(chapters.iNowMapID == index ? std::clamp(pageOfNextLevel, 1, totalPage) : 1);
  if (!binit) LevelScene::Instance->HideLoadingUI();
}

void MapManage::ShowPage(int page) {
  currentLevelPage = page;
  int level = levelFrom + static_cast<int>(lstBtnNode.size()) * (page - 1);
  for (const Ref<GameObject>& node : lstBtnNode) {
    if (const Ref<Text> number = node->GetInChildren<Text>()) number->text = std::to_string(level);
    // The handler copies the level, since the loop goes on to raise the variable.
    Dress(*node, level, [level] { SelectLevel(level); });
    ++level;
  }
  txtPage->text = fmt::format("{}/{}", page, totalPage);
}

Routine MapManage::IEOpenLevel() { co_await Seconds(0.5f); }

}  // namespace fp

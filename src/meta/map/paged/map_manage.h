// A map that shows one chapter at a time, its levels in pages.
#pragma once

#include <vector>

#include "meta/map/level_button.h"
#include "meta/map/paged/next_level_node.h"

namespace fp {

class Button;
class Image;
class Text;

class MapManage : public NextLevelNode, public LevelButtonSprites {
 public:
  static inline Ref<MapManage> Instance;

  void iStart();
  // Shows the chapter `index`, counted from 0; unless `binit`, behind the loading cover.
  void GoMap(int index, bool binit);
  void PreviousPage() { ShowPage(std::max(currentLevelPage - 1, 1)); }
  void NextPage() { ShowPage(std::min(currentLevelPage + 1, totalPage)); }
  Routine IEOpenLevel();

  Ref<Image> MapImage;
  int levelFrom = 0, levelTo = 0;
  int currentLevelPage = 1, totalPage = 1;
  std::vector<Ref<GameObject>> lstBtnNode;  // the level buttons of a page
  Ref<Button> btnPrevPage, btnNextPage;
  Ref<Text> txtPage;
  Ref<GameObject> goMapNodeGroup;

 private:
  void Awake() override { Instance = this; }
  void ShowPage(int page);
};

}  // namespace fp

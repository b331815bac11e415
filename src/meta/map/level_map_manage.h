// The map's 1,100 level buttons and the decorations over every third of them.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "meta/map/level_button.h"

namespace fp::Common {

class LevelMapManage : public Component, public LevelButtonSprites {
 public:
  // Every so many levels, one ends with a mystery box.
  static constexpr int kLevelsPerBox = 3;

  static inline Ref<LevelMapManage> Instance;

  void iStart();
  void InitLevelMap();
  void PlayLevel(int level);
  // The button of the next level to play.
  GameObject& getCurrentLevelObject() const;
  // Its level: the last one once all are passed.
  int NextLevel() const;

  Template redEnvelope;          // its child "Image" holds the picture
  Ref<GameObject> levelButtons;  // child i is the button of level i + 1
  std::vector<Ref<GameObject>> lstLevelBt;

 private:
  void Awake() override;
  void OnEnable() override;
  void Decorate(const GameObject& button);

  Sprite decorationPicture_;  // replaces the template's own
};

}  // namespace fp::Common

namespace fp {
using Common::LevelMapManage;
}  // namespace fp

// The map's 1,100 level buttons and the decorations over every third of them. A button gets its
// picture, number and stars once it comes near the screen, so that an opening builds only those.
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
  // Finishes the buttons that are on the screen or near it. The map does so in every frame, and
  // whoever moves it far does so at once.
  void BuildButtonsInView();

  Template redEnvelope;          // its child "Image" holds the picture
  Ref<GameObject> levelButtons;  // child i is the button of level i + 1
  std::vector<Ref<GameObject>> lstLevelBt;
  // Gives a button of a level its children "node" and "star1" to "star3".
  std::function<void(GameObject& button, int level)> buildButton;

 private:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override { BuildButtonsInView(); }
  void Decorate(const GameObject& button);
  void Dress(int level);

  Sprite decorationPicture_;  // replaces the template's own
  int passed_ = 0;            // when the buttons were made
  std::vector<bool> built_;   // entry i for level i + 1
};

}  // namespace fp::Common

namespace fp {
using Common::LevelMapManage;
}  // namespace fp

// The level-start window: the selected level's stars and goal, the choice of boosters, and the way
// into the level.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace fp {

class PlayWindow : public UIWindowBase {
 public:
  static inline Ref<PlayWindow> Instance;

  // The booster that the selected level makes the player pick, if any.
  static std::optional<int> GuidedBooster();

  void OnOpen() override;
  // Shows the selected level again, when it changed while the window was open.
  void ShowSelectedLevel();
  void CloseButton();
  void StarButton();
  void OnClickFreePower() {}
  void ReceviceDaojuChange();
  void ReceviceGuidChange();

  Ref<Text> LevelNumberText;
  Ref<GameObject> Star1, Star2, Star3;
  Ref<GameObject> SkillSelectItem;  // hidden; the three toggles are its copies
  std::vector<Ref<GameObject>> PlaySkillList;
  Ref<Text> PlayBtnText, FreeBtnText, RemarkText;
  // The guided pick is pending, and nothing else can be clicked.
  bool IsCanClick = false;
  Ref<GameObject> GuidBG, GuidText;
  Ref<GameObject> FreeBtn, PlayBtn;

 private:
  void initUI();
  void LoadSelectSkill();
  void InitGuid();
  void ChangeText();
  void InitLanguage();
};

}  // namespace fp

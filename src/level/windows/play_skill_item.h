// The toggle for one booster in the level-start window. Picking spends nothing: the level takes the
// unit when it plays the booster in.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fp {

class PlaySkillItem : public Component {
 public:
  void InitSkillItem(int index);
  void GuidUI();
  void SelectSkill();
  void ShowSelect();

  std::array<Sprite, 4> SkillImage;  // the three boosters, then the lock
  Ref<Image> SkillIcon;
  Ref<GameObject> SkillNumBG;
  Sprite countBadge, buyBadge;  // for SkillNumBG
  Ref<GameObject> UnSkillRemark;
  Ref<Text> SkillNumText;
  Ref<GameObject> Select;
  Ref<GameObject> shouzhi;  // the finger of the guided pick
  int _index = 0;
};

}  // namespace fp

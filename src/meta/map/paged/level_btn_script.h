// Self-contained level buttons for the paged map: a full one that animates its stars and its
// unlocking, and a small one.
#pragma once

#include <array>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fp {

class LevelBtnScript : public Component {
 public:
  void SetLevelBtnNumber(int n);
  void SetBtnState(int stars);
  // Hides the stars, then brings the earned ones back one by one.
  void HideStar();
  void Unlocked(bool pin);
  void ShowNumber() { SetNumberShown(true); }
  void HideNumber() { SetNumberShown(false); }
  void SetPassLevel();
  void ClearRemark() { TipObj->SetActive(false); }
  Routine IETipRemark();
  // The object whose collider holds this world point.
  static Ref<GameObject> TouchChecker(Vec2 point);
  [[noreturn]] void OpenPlayUI();
  void SetRewardState() {}
  void ClickLevelReward() {}
  void Reslanguage() {}

  int iNowBtnSelectLevelIndex = 1;
  Ref<Button> button;  // with an image
  Ref<Text> number;
  std::array<Ref<Image>, 3> starBackgrounds;
  Sprite StarSprite, PassLevelBtn;
  Ref<GameObject> TipObj;
  Template starEffect, unlockEffect, pinEffect;

 private:
  void SetNumberShown(bool shown);
  Routine RevealStars();

  int stars_ = 0;
};

class LevelBtnScriptMin : public Component {
 public:
  void SetPassLevel() { ObjImage->sprite = PassLevelBtn; }
  void SetNoPassLevel() { ObjImage->sprite = NoPassLevelBtn; }
  Routine WaitPass(float t);
  void UpdateBtnScale(float s) { gameObject().SetScale(s); }
  void Unlocked() {}

  Ref<Image> ObjImage;
  Sprite PassLevelBtn, NoPassLevelBtn;
};

}  // namespace fp

// The map screen: it opens the map on the next level, keeps the side buttons up to date and opens
// their windows.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/core/delegate.h"
#include "meta/wheel/wheel_button.h"
#include "platform/pages/page_hooks.h"

namespace fp {

class ScrollView;
class Text;

class LevelScene : public Component, public LevelGuide, public WheelButton {
 public:
  static inline Ref<LevelScene> Instance;

  // Start-up calls this once each time the map opens.
  void Init();
  void Init2();
  // Scrolls the next level to play into view, unless the map shows a later stretch, and puts the
  // avatar over it.
  void ShowNextLevel();

  void SetLotterTime() override;
  void InitBoxSlider();
  void InitLanguage();
  // `mapindex` counts from 0.
  void InitMapName(int mapindex);
  void ReceviceJinzhuGoldChange(const Arguments& objs = {});
  void ReceviceGoldChange(const Arguments& objs = {});

  void GuideFinger(bool isBox) override;
  static Ref<GameObject> FindGuideFinger();
  // The button of the next level with a mystery box.
  GameObject& getCurrentLevelObject() const;

  void ShowLodingUI();
  void HideLoadingUI();
  // Shows a full piggy bank, once.
  Routine OpenJinzu();

  void ClickSignDay();
  void ClickSettIng();
  void ClickLotter();
  void ClickBuyGold();
  void ClickJinzu();
  void ClickBox();
  void OnClickBox();
  void CDkey();
  void ClickRateUs();
  void ClickContinuousWin();
  void ChangeScene();
  void BackMapLayer() {}
  void ComeNextMapLayer() {}

  Ref<GameObject> LodingUI;
  Ref<GameObject> SignBtnObj, SignHongdian;
  Ref<GameObject> LotterBtnObj, LotterImage;  // the wheel while it is ready, and while it rests
  Ref<Text> LotterTime;
  Ref<GameObject> jinzuHongdian;
  Ref<Text> jinzuGold;
  Ref<Text> MapName, MapLevel;
  Ref<Text> SignText, LotterText, SettingText;
  Ref<GameObject> ScrollView;  // the content, anchored by its bottom edge
  Ref<fp::ScrollView> ScrollRect;
  Ref<GameObject> LevelAvatar;
  // How far the avatar leans over a level's button, in degrees anticlockwise, when its pivot
  // stands `lift` map units above the button's middle. Upright without it.
  std::function<float(int level, float lift)> avatarLean;
  // Of the content's heights near `height`, one at which what hangs over the top of the map cuts
  // nothing on the road and `next` shows whole. `height` without it.
  std::function<float(float height, const GameObject& next)> clearHeight;
  Ref<GameObject> BoxOpen;   // child 2 holds its text
  Ref<GameObject> BoxClose;  // child 2 holds the fill, child 3 the count

 private:
  void Awake() override {
    Instance = this;
    WheelButton::current = *this;
  }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void UpdateSignReminder();
  // The height of the content at which `button` is a little below the middle of the screen.
  float ScrollHeightFor(const GameObject& button) const;
  void ScrollTo(float height);
  Routine IEShowLodingUI();

  RoutineId loadingCover_ = 0;
};

}  // namespace fp

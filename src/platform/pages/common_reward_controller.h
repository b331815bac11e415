// The popup that presents every cash reward. The cash is already granted when it opens; only the
// double reward is asked for from here.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fp {

class Image;
class Text;

struct LevelRewardStatus {
  int rewardCashAmount = 0;  // hundredths
  std::string rewardCashFormat;
};

class CommonRewardController : public Component {
 public:
  // From its first use until the scene changes, whether shown or hidden.
  static inline Ref<CommonRewardController> instance;

  void SetContent(const LevelRewardStatus& ls, bool doubleReward);
  void Show();
  void Hide();
  // Closes the popup and plays the coin animation.
  void GetReward();
  void OnButtonClick();

  Ref<GameObject> closeBtn;
  Ref<GameObject> layerAni;   // a canvas of its own, since it plays while the popup is hidden
  Ref<GameObject> videoSign;  // on the button, while that asks for a video
  Ref<Text> cashAmount, buttonText, shortTip;
  Ref<Image> RewardBg;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void ObtainDouble();
  void ShowCredit(bool doubled, int cash);

  int rewardCashAmount = 0;
  bool isDouble = false;
  bool isClickObtainButton = false;  // the video for the double reward was watched
};

}  // namespace fp

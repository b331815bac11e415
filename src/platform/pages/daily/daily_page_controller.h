// The page of the daily cash sign-in: seven cells, and a button that claims the first open day.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fp {

class DailyItemController;
class Image;
class Text;
class Toast;

class DailyPageController : public Component {
 public:
  static inline Ref<DailyPageController> instance;

  void Show();
  void Hide() { gameObject().SetActive(false); }
  void SetContent();
  // Catching up costs a video for every day but the last.
  void OnNormalClick();

  Ref<GameObject> btnNormal, btnGray;
  Ref<GameObject> videoSign;  // on the button, while that asks for a video
  Ref<Text> cashTomorrow, textNormalBtn;
  Ref<Image> dailybg;
  std::vector<Ref<DailyItemController>> dailyItems;
  Ref<Toast> toast;  // a child, so it comes and goes with the page

 private:
  void Awake() override;
};

}  // namespace fp

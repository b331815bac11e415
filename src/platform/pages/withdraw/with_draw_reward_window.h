// Follows the claim of a withdraw task: the progress it gave, and how much is still missing.
#pragma once

#include "engine/scene/component.h"

namespace fp {

class Button;
class Text;

class WithDrawRewardWindow : public Component {
 public:
  static inline Ref<WithDrawRewardWindow> Instance;

  // The day and the task, both from 0.
  void Init(int currentday, int SelfTag);

  Ref<Text> Title, ProgressText, Miaoshu, GetText;
  Ref<Button> CloseButton, GetButton;

 private:
  void Awake() override { Instance = this; }
};

}  // namespace fp

// A banner that shows short messages one after another.
#pragma once

#include <queue>
#include <string>

#include "engine/scene/component.h"

namespace fp {

class Toast : public Component {
 public:
  struct AToast {
    std::string msg;
    float time = 0;  // seconds on screen
  };

  // The banner that was switched on last; none once that one is switched off.
  static inline Ref<Toast> instance;

  void ShowMessage(std::string msg, float time = 1.5f);

  Ref<GameObject> backgroundTransform;
  Ref<GameObject> messageTransform;  // carries the text

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowOldestToast();
  void Show(const AToast& toast);
  void Hide();
  void CompleteHiding();
  void SetMessage(const std::string& msg);
  void SetEnabled(bool enabled);
  void Animate(bool show);

  bool isShowing = false;
  std::queue<AToast> queue;
};

}  // namespace fp

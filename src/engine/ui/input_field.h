// One line of text that the player types after tapping it.
#pragma once

#include "engine/ui/pointer_target.h"
#include "engine/ui/signal.h"
#include "engine/ui/text.h"

namespace fp {

class InputField : public PointerTarget {
 public:
  bool HasFocus() const { return focused_; }
  void OnPointerDown(const PointerEvent&) override { focused_ = true; }

  std::string text;
  size_t byteLimit = 64;
  Signal<const std::string&> onEndEdit;
  Ref<Text> label;              // shows the text and the caret
  Ref<GameObject> placeholder;  // shown while there is neither

 private:
  void Update() override;
  void OnDisable() override { focused_ = false; }
  void Edit();

  bool focused_ = false;
};

}  // namespace fp

// Samples that exercise the platform's window stack. No screen of the game uses them.
#pragma once

#include "engine/ui/button.h"

namespace fp {

// Its first button opens TestC over it; its second does nothing.
class TestB : public Component {
 public:
  static constexpr char kTemplate[] = "Prefabs/TestB/TestB";
  static inline Ref<TestB> Instance;

  Ref<Button> firstButton, secondButton;

 private:
  void Start() override;
};

// Its button closes it.
class TestC : public Component {
 public:
  static inline Ref<TestC> Instance;

  Ref<Button> button;

 private:
  void Start() override;
};

}  // namespace fp

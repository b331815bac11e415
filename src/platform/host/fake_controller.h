// Marks its object as a cash feature, which hides itself in fake mode.
#pragma once

#include <atomic>

#include "engine/scene/component.h"
#include "platform/client/tambrel_app_environment.h"

namespace fp {

enum class FakeType { None, RedPack, Chest };

class FakeController : public Component {
 public:
  static bool GetFakeStatus() { return TambrelAppEnvironment::isFake; }

  // Which of RedPack and Chest may show. Written on the host's thread.
  static inline std::atomic<int> mapShow = 0;

  FakeType type = FakeType::None;

 private:
  void Start() override {
    const bool chosenByHost = type == FakeType::RedPack || type == FakeType::Chest;
    gameObject().SetActive(!GetFakeStatus() &&
                           (!chosenByHost || static_cast<int>(type) == mapShow));
  }
};

}  // namespace fp

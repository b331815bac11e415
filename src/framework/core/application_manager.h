// The application host: it lives for the whole run and gives the static services their frames.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/core/delegate.h"

namespace fp {

enum class AppMode { Developing, Release };

using ApplicationVoidCallback = Delegate<>;

class ApplicationManager : public Component {
 public:
  // Makes the host and starts the memory watch and the timers.
  static void Init();
  static void AppLaunch();

  static Ref<ApplicationManager> Instance();
  static void SetInstance(Ref<ApplicationManager> host) { instance = host; }

  // The scene being shown or loaded.
  static inline std::string SceneName = "MainScene";
  // While developing, localised scene texts show in brackets.
  static inline AppMode appMode = AppMode::Release;
  static inline CallChain<ApplicationVoidCallback> s_OnApplicationUpdate;

 private:
  void Update() override { s_OnApplicationUpdate(); }

  static inline Ref<ApplicationManager> instance;
};

}  // namespace fp

// The start-up object. The first one starts the platform, waits behind the splash for the player's
// account and then sets the game up. One that comes with a later scene only opens the map.
#pragma once

#include "engine/scene/component.h"

namespace fp {

class MainScene : public Component {
 public:
  static inline bool isFirstCallback = true;
  static inline Ref<MainScene> Instance;

  void InitClientData();
  void InitGame();
  // Into level 1 on the very first launch, otherwise onto the map.
  void ChangeScene();

  bool clearAllSaveData = false;  // wipes the records and the stored preferences
  Ref<GameObject> splash_bg;
  bool KeepOnLoad = true;

 private:
  void Start() override;
  void OnUserInfo();
  void FadeSplash(float seconds);
};

// The object of the optional bootstrap scene, which comes before the first.
class InitScene : public Component {
 public:
  bool clearAllSaveData = false;  // wipes the records only

 private:
  void Start() override;
};

}  // namespace fp

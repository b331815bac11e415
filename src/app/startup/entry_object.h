// The start of GameEntry. It is here, not in the framework, because it sets up the platform too.
#pragma once

#include "framework/startup/game_entry.h"

namespace fp {

class EntryObject : public GameEntry {
 public:
  // Makes "[GameEntry]" and the managers, and fixes the flavour. The account must be known.
  static void Init();

  static void InitAudio();
  static void InitSDK() {}
  static void ConsoleOutPutPlayerPrefs();

 private:
  void Awake() override;
  void Start() override;
};

}  // namespace fp

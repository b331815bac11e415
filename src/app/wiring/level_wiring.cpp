#include "app/wiring/wiring.h"
#include "engine/scene/template.h"
#include "framework/startup/game_entry.h"

namespace fp {

void WireLevel() {
  Scenes::Register(GameEntry::GameScene, [] {});
}

}  // namespace fp

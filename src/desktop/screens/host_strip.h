// The strip below the game's screen: placeholders for the banner and the medium rectangle, the
// lucky bag, and the way into the test store.
#pragma once

#include <functional>
#include <map>

#include "desktop/host/host_front.h"
#include "engine/scene/game_object.h"

namespace fp {

class HostStrip {
 public:
  static constexpr float kHeight = 104;  // canvas units

  struct Actions {
    std::function<void()> openBag, openStore;
  };

  HostStrip(GameObject& canvas, Actions actions);

  GameObject& Root() const { return *root_; }
  void Show(HostFront::Placeholder which, bool shown) { placeholders_.at(which)->SetActive(shown); }

 private:
  Ref<GameObject> root_;
  std::map<HostFront::Placeholder, Ref<GameObject>> placeholders_;
};

}  // namespace fp

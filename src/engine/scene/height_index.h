// The children of a culling parent in order of height. It is rebuilt when next asked after a child
// has come, gone or moved.
#pragma once

#include "engine/scene/game_object.h"

namespace fp {

struct GameObject::HeightIndex {
  struct Entry {
    float y;
    int sibling;
    GameObject* child;
  };

  float reach;
  bool valid = false;
  Rect parentRect;  // which the children's anchors refer to
  std::vector<Entry> entries;
};

}  // namespace fp

// What the two managers of the paged map share: a button for the next level, and a picture that
// rides on the guide character. No scene of the game uses the paged map.
#pragma once

#include "engine/scene/component.h"

namespace fp {

class NextLevelNode : public Component {
 public:
  int iMapIndex = 0;               // the chapter on show, counted from 0
  Ref<GameObject> btnCurrentNode;  // a button with the child "Text"
  Ref<GameObject> Girl;            // a skeleton with the bone "play_icon"
  Ref<GameObject> GirlImage;

 protected:
  // Returns the level.
  int BindCurrentNode();

 private:
  void Update() override;
};

}  // namespace fp

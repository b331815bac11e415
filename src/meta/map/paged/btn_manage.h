// The paged map's button for the next level, on its own.
#pragma once

#include "meta/map/paged/next_level_node.h"

namespace fp {

class BtnManage : public NextLevelNode {
 public:
  static inline Ref<BtnManage> Instance;

  void PlayLevel(int level);

 private:
  void Start() override;
};

}  // namespace fp

// The win streak, and the bar that shows it. A streak comes only from its record: no win raises it.
#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace fp {

class ContinuousItemArranger : public Component {
 public:
  static inline int gSequenceCount = 0;

  // The streak gives its gifts, and can be lost, only on a level that has not been passed yet.
  static bool AppliesToLevel();
  // The running level has been lost or given up.
  static void Forfeit();
  // Shows one of the gifts for each win of the streak, and hides the rest.
  static void ShowGifts(const std::vector<Ref<GameObject>>& gifts);

  void Init();

  // The lists have an entry for each streak from 0; a longer streak shows as their last.
  Ref<Image> mProgress;
  std::vector<float> mProgressAmount;
  Ref<GameObject> mIndicator;
  Ref<GameObject> mFxRect;  // the glow at the marker
  std::vector<float> mProgressIndicatorPos;

 private:
  void Update() override;
};

}  // namespace fp

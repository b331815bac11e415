// The physics layers of a level.
#pragma once

#include "engine/physics/layer.h"

namespace fp::layer {

// Bubbles: in a cell, in a cell but no obstacle, in the queue or in flight, and on their way out.
inline const Layers kBubble("Bubble"), kAirBubble("AirBubble"), kReadyBubble("ReadyBubble"),
    kFallBubble("FallBubble");
// What an aim meets: the side walls, the top of the board, and for the arrow the top of the view.
inline const Layers kBorder("Border"), kTopBorder("TopBorder"), kTopBorder2("TopBorder2");
// What a falling bubble meets: the edges of the play field, and the buckets.
inline const Layers kFallBorder("FallBorder");
// What a tap meets.
inline const Layers kChangeBubble("ChangeBubble"), kUseSkill("UseSkill");

inline void DeclareMeetings() {
  kReadyBubble.Meet(kBubble | kAirBubble);
  kFallBubble.Meet(kFallBorder);
}

}  // namespace fp::layer

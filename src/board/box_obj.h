// One cell of the grid. It keeps the board's list of bubbles in step with what stands in it.
#pragma once

#include "board/point.h"
#include "framework/core/pool_object.h"

namespace fp {

class BubbleObj;

class BoxObj : public Component {
 public:
  void InitBox(Point cell) { point = cell; }
  // Another bubble that stands here pops. None only clears the cell.
  void SetBubble(Ref<BubbleObj> bubble);
  void RemoveBubble(BubbleObj& bubble);
  Ref<BubbleObj> GetBubble() const { return mBubble; }

  Ref<BubbleObj> mBubble;
  Point point;
};

class BoxPool : public PoolObject {
 public:
  void OnRecycle() override;
};

}  // namespace fp

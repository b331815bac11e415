// Shows a long list with a few item objects, which it moves and refills as the scroll view on the
// same object is scrolled.
#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace fp {

class IDynamicScrollViewItem {
 public:
  virtual void onUpdateItem(int index, int mapCount, bool isInit) = 0;

 protected:
  ~IDynamicScrollViewItem() = default;
};

class DynamicScrollView : public Component {
 public:
  enum class Direction { Vertical, Horizontal };

  // The content starts at (0, -offset).
  void Init(int offset, int mapIndex);

  int totalItemCount = 99;
  int mapCount = 16;  // handed to every item
  // An instance of a template, anchored and pivoted at the content's leading edge.
  Ref<GameObject> itemPrototype;

 protected:
  void Awake() override;

  // 0 at the start of the list, falling as it is scrolled on.
  virtual float contentAnchoredPosition() const = 0;
  virtual void setContentAnchoredPosition(float position) = 0;
  virtual float contentSize() const = 0;
  virtual float viewportSize() const = 0;

  Direction _direction = Direction::Vertical;
  float _itemSize = -1;
  Ref<GameObject> _viewportRect, _contentRect;

 private:
  void Update() override;
  void FollowItemCount();
  void Recycle();
  void Refresh();
  void ResizeContent();
  void ShowItem(GameObject& item, int index);

  std::deque<Ref<GameObject>> _containers;
  float _prevAnchoredPosition = 0;  // at which the first live item starts the viewport
  int _nextInsertItemNo = 0;        // the index of that item
  int _prevTotalItemCount = 99;
  bool isInitScrollView = false;
};

class DynamicVScrollView : public DynamicScrollView {
 protected:
  void Awake() override;

  float contentAnchoredPosition() const override { return -_contentRect->AnchoredPosition().y; }
  void setContentAnchoredPosition(float position) override;
  float contentSize() const override { return _contentRect->Size().y; }
  float viewportSize() const override { return _viewportRect->Size().y; }
};

}  // namespace fp

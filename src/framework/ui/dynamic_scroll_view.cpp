/*
 * Keeps a few clones of one prototype in a deque ordered by list index, and moves them from end to
 * end as the content scrolls. Init needs the rects that Awake finds; it makes the clones and then
 * lets Update work, which also runs on each change the scroll view reports. Update deals with a
 * changed item count before it recycles.
 */
#include "framework/ui/dynamic_scroll_view.h"

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

namespace fp {
namespace {

// Up to two items may lie before the viewport, and one may stick out after it.
constexpr int kSpareItems = 3;

}  // namespace

void DynamicScrollView::Awake() {
  if (!itemPrototype) return;
  ScrollView& view = Get<ScrollView>();
  _viewportRect = view.Viewport();
  _contentRect = view.content;
  // The view moves its content after Update, and no frame should show a gap.
  view.onValueChanged.Add(Owned(*this, [this](Vec2) { Update(); }));
}

void DynamicScrollView::Init(int offset, int /*mapIndex*/) {
  itemPrototype->SetActive(false);
  _prevTotalItemCount = totalItemCount;
  _contentRect->SetAnchoredPosition({0, -offset});
  const int count = static_cast<int>(viewportSize() / _itemSize) + kSpareItems;
  for (int index = 0; index < count; ++index) {
    GameObject& item = Clone(itemPrototype, _contentRect);
    item.name = std::to_string(index);
    _containers.push_back(item);
    ShowItem(item, index);
  }
  ResizeContent();
  // Set after the first fill, so that fill passes isInit as false. The Update below then recycles
  // to the opening offset.
  isInitScrollView = true;
  Update();
}

void DynamicScrollView::Update() {
  if (!isInitScrollView) return;
  if (totalItemCount != _prevTotalItemCount) FollowItemCount();
  Recycle();
}

// A list that showed its end goes on showing its end.
void DynamicScrollView::FollowItemCount() {
  _prevTotalItemCount = totalItemCount;
  // Measured before the resize, as it needs the old length. With a viewport of 500 and ten items
  // of 100, position -480 counts as the end (980 >= 950); growing to 12 items then moves it to
  // -700.
  const bool atEnd = viewportSize() - contentAnchoredPosition() >= contentSize() - _itemSize / 2;
  ResizeContent();
  if (atEnd) setContentAnchoredPosition(std::min(0.f, viewportSize() - contentSize()));
  Refresh();
}

void DynamicScrollView::Recycle() {
  while (contentAnchoredPosition() - _prevAnchoredPosition > 0) {
    _prevAnchoredPosition += _itemSize;
    _containers.push_front(_containers.back());
    _containers.pop_back();
    ShowItem(_containers.front(), --_nextInsertItemNo);
  }
  // With 8 clones of 100, position -250 turns item 0 into item 8 and stops, as -250 + 100 is not
  // below -200. The slack of two items keeps small movements back and forth from swapping clones
  // each time.
  while (contentAnchoredPosition() - _prevAnchoredPosition < -2 * _itemSize) {
    _prevAnchoredPosition -= _itemSize;
    _containers.push_back(_containers.front());
    _containers.pop_front();
    ShowItem(_containers.back(), _nextInsertItemNo++ + std::ssize(_containers));
  }
}

void DynamicScrollView::Refresh() {
  _nextInsertItemNo = static_cast<int>(-contentAnchoredPosition() / _itemSize);
  _prevAnchoredPosition = -_itemSize * _nextInsertItemNo;
  int index = _nextInsertItemNo;
  for (GameObject& item : _containers) ShowItem(item, index++);
}

void DynamicScrollView::ResizeContent() {
  Vec2 size = _contentRect->Size();
  (_direction == Direction::Vertical ? size.y : size.x) = _itemSize * totalItemCount;
  _contentRect->SetSize(size);
}

void DynamicScrollView::ShowItem(GameObject& item, int index) {
  const Vec2 onward = _direction == Direction::Vertical ? Vec2{0, -1} : Vec2{1, 0};
  item.SetAnchoredPosition(onward * (index * _itemSize));
  const bool listed = index >= 0 && index < totalItemCount;
  item.SetActive(listed);
  const Ref<IDynamicScrollViewItem> contents = item.Get<IDynamicScrollViewItem>();
  if (listed && contents) contents->onUpdateItem(index, mapCount, isInitScrollView);
}

void DynamicVScrollView::Awake() {
  DynamicScrollView::Awake();
  _direction = Direction::Vertical;
  if (itemPrototype) _itemSize = itemPrototype->Size().y;
}

// The base class counts down from 0 while the content rises, so -700 becomes a y of 700.
void DynamicVScrollView::setContentAnchoredPosition(float position) {
  _contentRect->SetAnchoredPosition({_contentRect->AnchoredPosition().x, -position});
}

}  // namespace fp

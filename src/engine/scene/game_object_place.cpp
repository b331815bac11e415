// Where an object is and how large.
#include "engine/scene/component.h"
#include "engine/scene/height_index.h"

namespace fp {

// Only a stale object is worked out again. The parent's ToWorld runs first and brings its size_ up
// to date, which the size here depends on.
const Affine& GameObject::ToWorld() const {
  if (stale_ && parent_) {
    // Yaw narrows the width by its cosine: 60 degrees halves it and 180 mirrors it.
    const Vec2 scale{yaw_ == 0 ? scale_.x : scale_.x * std::cos(Radians(yaw_)), scale_.y};
    toWorld_ = parent_->ToWorld() * Affine::From(LocalPosition(), rotation_, scale);
    size_ = parent_->size_ * (anchorMax_ - anchorMin_) + sizeDelta_;
    stale_ = false;
  }
  return toWorld_;
}

Vec2 GameObject::Size() const {
  ToWorld();
  return size_;
}

Vec2 GameObject::AnchorPoint() const {
  if (!parent_) return {};
  return parent_->LocalRect().At(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

GameObject& GameObject::SetPosition(Vec2 world) {
  return SetLocalPosition(parent_->ToWorld().Inverse() * world);
}

GameObject& GameObject::Stretch() {
  return SetAnchors({0, 0}, {1, 1}).SetSizeDelta({}).SetAnchoredPosition({});
}

void GameObject::Invalidate() {
  // For an object with a parent, refreshing a child refreshes the object first. Its children are
  // therefore stale whenever it is, and the walk can stop here.
  if (std::exchange(stale_, true)) return;
  if (watchesMoves_) {
    for (const auto& component : components_) static_cast<Component&>(*component).OnMoved();
  }
  for (const auto& child : children_) child->Invalidate();
}

void GameObject::CullChildren(float reach) { heightIndex_.reset(new HeightIndex{reach}); }

void GameObject::ForgetChildHeights() {
  if (heightIndex_) heightIndex_->valid = false;
}

// CullChildren must have been called before. Matches are appended to `found`, which is not
// cleared.
void GameObject::ChildrenBetween(float low, float high, std::vector<GameObject*>& found) {
  using Entry = HeightIndex::Entry;
  HeightIndex& index = *heightIndex_;
  if (!index.valid || index.parentRect != LocalRect()) {
    index.entries.clear();
    int sibling = 0;
    for (const auto& child : children_) {
      index.entries.push_back({child->LocalPosition().y, sibling++, child.get()});
    }
    std::ranges::sort(index.entries, {}, &Entry::y);
    index.parentRect = LocalRect();
    index.valid = true;
  }

  // With a reach of 50, asking for 100 to 300 takes the heights from 50 to 350, both ends
  // included.
  std::vector<Entry> near(
      std::ranges::lower_bound(index.entries, low - index.reach, {}, &Entry::y),
      std::ranges::upper_bound(index.entries, high + index.reach, {}, &Entry::y));
  // Back from height order to the order of the siblings.
  std::ranges::sort(near, {}, &Entry::sibling);
  for (const Entry& entry : near) found.push_back(entry.child);
}

}  // namespace fp

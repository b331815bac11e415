// A node of the scene: a name, a place under its parent, a layout rectangle and its components.
//
// Every object has a rectangle, of size zero until it is given one. Its anchors are fractions of
// the parent's rectangle; its anchored position is its pivot's offset from them. Under a parent
// without a size, anchored and local position are the same.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/affine.h"
#include "engine/scene/ref.h"

namespace fp {

class Component;
class Template;
class Visual;

class GameObject final : public Object {
 public:
  // At the top level of the scene.
  static GameObject& Create(std::string name);
  // The first active object of that name in the scene.
  static Ref<GameObject> Find(std::string_view name);
  // The first component of that kind on an active object of the scene.
  template <class T>
  static Ref<T> FindComponent() {
    return Root().GetInChildren<T>();
  }
  // The nameless object above the top level.
  static GameObject& Root();

  ~GameObject() override;

  std::string name;
  std::string tag;
  // Multiplies the alpha of everything drawn on it and below it.
  float opacity = 1;
  // Kept for whoever sets it; the drawing order ignores it.
  float localZ = 0;

  // Hierarchy

  GameObject& AddChild(std::string name, Vec2 position = {}, Vec2 size = {});
  Ref<GameObject> Parent() const;
  // None is the top level. The object becomes the last child; with `keepWorld` it keeps its
  // position, rotation and scale in the world, otherwise the local ones.
  void SetParent(Ref<GameObject> parent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject& Child(int index) const;
  // A copy, so the hierarchy may change while it is walked.
  std::vector<Ref<GameObject>> Children() const;
  // By a path of names such as "Panel/Text", active or not.
  Ref<GameObject> FindChild(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // The names from the top level down, joined by "/".
  std::string Path() const;
  bool IsUnder(const GameObject& ancestor) const;

  // Life

  bool IsActiveSelf() const { return activeSelf_; }
  // It and all its ancestors are switched on.
  bool IsActive() const { return active_; }
  void SetActive(bool active);
  // For a top-level object: scene loads leave it alone.
  void KeepAcrossScenes() { kept_ = true; }
  // Ends the tweens, routines and owned callbacks of the object and all below it.
  void EndLife();

  // Components

  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(component);
    return *component;
  }
  // T may also be an interface.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return {match, component->GetHandle()};
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    for (const auto& own : components_) {
      if (T* match = dynamic_cast<T*>(own.get())) found.emplace_back(match, own->GetHandle());
    }
    return found;
  }
  template <class T>
  T& GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? *existing : Add<T>();
  }
  // On this object or, depth first, below it.
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    if (Ref<T> own = Get<T>()) return own;
    for (const auto& child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      if (Ref<T> found = child->GetInChildren<T>(includeInactive)) return found;
    }
    return {};
  }
  // On this object and below it, active or not.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> found;
    for (const auto& component : Subtree()) {
      if (T* match = dynamic_cast<T*>(component.Get())) {
        found.emplace_back(match, component.GetHandle());
      }
    }
    return found;
  }
  // On this object or the nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }
  // Offers the message to each component; true when one knew it.
  bool SendMessage(const std::string& message, const std::string& text);

  // Place

  Vec2 Position() const { return ToWorld().origin; }
  GameObject& SetPosition(Vec2 world);
  Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition_; }
  GameObject& SetLocalPosition(Vec2 local) { return SetAnchoredPosition(local - AnchorPoint()); }
  Vec2 Scale() const { return scale_; }
  GameObject& SetScale(Vec2 scale) { return Change(scale_, scale); }
  GameObject& SetScale(float scale) { return SetScale({scale, scale}); }
  // About the view axis, relative to the parent.
  float Rotation() const { return rotation_; }
  GameObject& SetRotation(float degrees) { return Change(rotation_, degrees); }
  // About the vertical axis: 180 mirrors the object.
  float Yaw() const { return yaw_; }
  GameObject& SetYaw(float degrees) { return Change(yaw_, degrees); }
  const Affine& ToWorld() const;
  // From now on the components hear OnMoved.
  void WatchMoves() { watchesMoves_ = true; }

  // Layout

  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  GameObject& SetAnchoredPosition(Vec2 position) { return Change(anchoredPosition_, position); }
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  GameObject& SetAnchors(Vec2 min, Vec2 max) {
    return Change(anchorMin_, min).Change(anchorMax_, max);
  }
  GameObject& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
  Vec2 Pivot() const { return pivot_; }
  GameObject& SetPivot(Vec2 pivot) { return Change(pivot_, pivot); }
  // The size beyond what the anchors span.
  Vec2 SizeDelta() const { return sizeDelta_; }
  GameObject& SetSizeDelta(Vec2 delta) { return Change(sizeDelta_, delta); }
  Vec2 Size() const;
  GameObject& SetSize(Vec2 size) { return SetSizeDelta(sizeDelta_ + size - Size()); }
  Rect LocalRect() const { return Rect::AroundPivot(Size(), pivot_); }
  // Fills the parent.
  GameObject& Stretch();

  // Drawing

  // For a parent of very many children spread along y. It promises that no child shows further
  // than `reach` (in this object's units) above or below its own position; in return the children
  // that are off screen cost nothing.
  void CullChildren(float reach);

 private:
  friend class Stage;
  friend class Template;
  friend class World;
  friend Ref<GameObject> Clone(const GameObject&, Ref<GameObject>);
  struct HeightIndex;
  using ChildList = std::list<std::unique_ptr<GameObject>>;

  explicit GameObject(std::string name);

  void Attach(Component* component);
  void Detach(Component& component);
  std::vector<Ref<Component>> Subtree() const;
  void UpdateActivity();
  void UpdateDoom();
  void MoveBefore(ChildList::iterator sibling);
  Vec2 AnchorPoint() const;
  void Invalidate();
  void ForgetChildHeights();
  // For a culling parent: the children that may show between two heights, in sibling order.
  void ChildrenBetween(float low, float high, std::vector<GameObject*>& found);

  template <class T>
  GameObject& Change(T& field, T value) {
    if (field == value) return *this;
    field = value;
    if (parent_) parent_->ForgetChildHeights();
    Invalidate();
    return *this;
  }

  GameObject* parent_ = nullptr;
  ChildList children_;
  ChildList::iterator placeInParent_;
  std::vector<std::unique_ptr<Object>> components_;  // all of them Components
  std::vector<Visual*> visuals_;
  std::unique_ptr<HeightIndex> heightIndex_;
  std::shared_ptr<const std::function<void(GameObject&)>> builder_;

  Vec2 anchoredPosition_, sizeDelta_, scale_{1, 1};
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  float rotation_ = 0, yaw_ = 0;

  // Worked out on demand. The descendants of a stale object are all stale.
  mutable Affine toWorld_;
  mutable Vec2 size_;
  mutable bool stale_ = true;

  bool activeSelf_ = true, active_ = true, kept_ = false, watchesMoves_ = false;
  bool destroyRequested_ = false;
};

// Takes effect at the end of the frame, but the object's work stops at once.
void Destroy(GameObject& object);
void Destroy(GameObject& object, float delay);

}  // namespace fp

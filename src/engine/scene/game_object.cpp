// The hierarchy, the components and the life of an object.
#include "engine/scene/game_object.h"

#include <stdexcept>

#include "engine/scene/alarm.h"
#include "engine/scene/height_index.h"
#include "engine/scene/world.h"
#include "engine/system/log.h"

namespace fp {
namespace {

// The turn and the scale that an object has in the world, leaving shear aside.
struct Bearing {
  float rotation = 0;
  Vec2 scale{1, 1};
};

// Adds up the turns and multiplies the scales up to the top level: 30 degrees at scale 2 under 15
// degrees at scale 3 gives 45 degrees at scale 6.
Bearing BearingOf(Ref<GameObject> object) {
  Bearing bearing;
  for (; object; object = object->Parent()) {
    bearing.rotation += object->Rotation();
    bearing.scale *= object->Scale();
  }
  return bearing;
}

}  // namespace

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Root() {
  // Allocated and not held by an owning pointer, so static destruction at exit does not take the
  // scene down.
  static GameObject& root = *new GameObject("");
  return root;
}

GameObject& GameObject::Create(std::string name) { return Root().AddChild(std::move(name)); }

Ref<GameObject> GameObject::Find(std::string_view name) {
  // Level by level: what is looked up by name is near the top, and some branches are huge.
  std::vector<GameObject*> queue{&Root()};
  // Goes by index because the queue grows during the walk, which may move its storage. An inactive
  // object is skipped with its whole branch.
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children_) {
      if (!child->active_) continue;
      if (child->name == name) return *child;
      if (!child->children_.empty()) queue.push_back(child.get());
    }
  }
  return {};
}

GameObject& GameObject::AddChild(std::string name, Vec2 position, Vec2 size) {
  GameObject& child = *children_.emplace_back(new GameObject(std::move(name)));
  child.parent_ = this;
  // A list iterator stays valid when siblings come, go or are spliced, so the object can be moved
  // without a search.
  child.placeInParent_ = std::prev(children_.end());
  child.active_ = active_;
  child.doomed_ = doomed_;
  child.anchoredPosition_ = position;
  child.sizeDelta_ = size;
  ForgetChildHeights();
  return child;
}

Ref<GameObject> GameObject::Parent() const { return parent_ == &Root() ? nullptr : parent_; }

void GameObject::SetParent(Ref<GameObject> parent, bool keepWorld) {
  GameObject& target = parent ? *parent : Root();
  // Checked before anything changes, so a throw leaves the hierarchy as it was.
  if (&target == this || target.IsUnder(*this)) {
    throw std::logic_error("An object cannot go under itself: " + Path());
  }
  if (&target == parent_) return SetAsLastSibling();

  // Must be read before the move; afterwards the same calls would answer for the new parent.
  const Vec2 position = Position();
  const Bearing bearing = BearingOf(*this);

  parent_->ForgetChildHeights();
  target.ForgetChildHeights();
  target.children_.splice(target.children_.end(), parent_->children_, placeInParent_);
  parent_ = &target;
  Invalidate();

  if (keepWorld) {
    const Bearing around = BearingOf(target);
    // The local turn is what the new parent does not supply: 50 degrees in the world under a
    // parent at 20 becomes 30. A parent scaled to zero on either axis cannot be divided out, so
    // the local scale then stays.
    SetPosition(position).SetRotation(bearing.rotation - around.rotation);
    if (around.scale.x != 0 && around.scale.y != 0) SetScale(bearing.scale / around.scale);
  }
  // Doom goes first, because UpdateActivity may reconcile components, and a doomed one must not
  // get its Awake.
  UpdateDoom();
  UpdateActivity();
}

GameObject& GameObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  }
  return **std::next(children_.begin(), index);
}

std::vector<Ref<GameObject>> GameObject::Children() const {
  std::vector<Ref<GameObject>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(*child);
  return children;
}

// For "Panel/Text" the first child called Panel is searched for Text; a later sibling of the same
// name is not tried.
Ref<GameObject> GameObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    return slash == path.npos ? Ref<GameObject>(*child) : child->FindChild(path.substr(slash + 1));
  }
  return {};
}

int GameObject::SiblingIndex() const {
  return static_cast<int>(std::distance(parent_->children_.begin(), placeInParent_));
}

// Going last first makes the index count among the other siblings. To put A at 2 in A B C D, the
// list becomes B C D A, then A goes before D: B C A D. Indices out of range are clamped.
void GameObject::SetSiblingIndex(int index) {
  SetAsLastSibling();
  MoveBefore(std::next(parent_->children_.begin(), std::clamp(index, 0, parent_->ChildCount())));
}

void GameObject::SetAsLastSibling() { MoveBefore(parent_->children_.end()); }

void GameObject::MoveBefore(ChildList::iterator sibling) {
  parent_->children_.splice(sibling, parent_->children_, placeInParent_);
  parent_->ForgetChildHeights();
}

std::string GameObject::Path() const { return Parent() ? parent_->Path() + '/' + name : name; }

// An object is not under itself, which is why SetParent compares the two separately.
bool GameObject::IsUnder(const GameObject& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->IsUnder(ancestor));
}

// Below an inactive parent this just records the wish, which counts once the parent is active.
void GameObject::SetActive(bool active) {
  activeSelf_ = active;
  UpdateActivity();
}

// All flags change before any callback runs, so that each callback sees the finished picture.
void GameObject::UpdateActivity() {
  const bool active = activeSelf_ && parent_->active_;
  if (active == active_) return;

  std::vector<Component*> affected;
  const auto spread = [&](const auto& self, GameObject& object) -> void {
    object.active_ = active;
    for (const auto& component : object.components_) {
      affected.push_back(static_cast<Component*>(component.get()));
      // Routines end here, ahead of every OnDisable.
      if (!active) affected.back()->StopAllRoutines();
    }
    for (const auto& child : object.children_) {
      // A child that is switched off itself is inactive already, and so is all below it, so its
      // branch needs no change.
      if (child->activeSelf_) self(self, *child);
    }
  };
  spread(spread, *this);
  for (Component* component : affected) component->Reconcile();
}

// Doom comes from the object's own request or from its parent, so moving an object out from under
// a doomed parent lifts it. Where nothing changes, the walk stops.
void GameObject::UpdateDoom() {
  const bool doomed = destroyRequested_ || parent_->doomed_;
  if (std::exchange(doomed_, doomed) == doomed) return;
  for (const auto& component : components_) component->doomed_ = doomed;
  for (const auto& child : children_) child->UpdateDoom();
}

void GameObject::EndLife() {
  ++life_;
  for (const auto& component : components_) ++component->life_;
  for (const auto& child : children_) child->EndLife();
}

// Takes ownership. Reconcile comes last because it may run Awake at once, which needs the object
// and the doom flag in place.
void GameObject::Attach(Component* component) {
  components_.emplace_back(component);
  component->gameObject_ = this;
  component->doomed_ = doomed_;
  if (Visual* visual = component->AsVisual()) visuals_.push_back(visual);
  component->Reconcile();
}

void GameObject::Detach(Component& component) {
  // The list of visuals does not own them, so the pointer must go while the component still
  // exists; the next line deletes it.
  if (Visual* visual = component.AsVisual()) std::erase(visuals_, visual);
  std::erase_if(components_, [&](const auto& own) { return own.get() == &component; });
}

std::vector<Ref<Component>> GameObject::Subtree() const {
  std::vector<Ref<Component>> found;
  const auto collect = [&](const auto& self, const GameObject& object) -> void {
    for (const auto& own : object.components_) found.emplace_back(static_cast<Component&>(*own));
    for (const auto& child : object.children_) self(self, *child);
  };
  collect(collect, *this);
  return found;
}

bool GameObject::SendMessage(const std::string& message, const std::string& text) {
  bool known = false;
  // The size is read anew each time, since a handler may add components; those hear the message
  // too.
  for (size_t i = 0; i < components_.size(); ++i) {
    auto& component = static_cast<Component&>(*components_[i]);
    if (component.doomed_) continue;
    // One that throws knew the message too.
    if (!Guarded([&] { known |= component.OnMessage(message, text); })) known = true;
  }
  return known;
}

void Destroy(GameObject& object) { World::Doom(object); }

void Destroy(GameObject& object, float delay) {
  // The alarm belongs to the object, so if its life ends sooner the call is dropped and the
  // captured reference is not used.
  Alarm::After(object, delay, [&object] { Destroy(object); });
}

}  // namespace fp

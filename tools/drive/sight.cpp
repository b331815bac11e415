/*
 * Turns the flat list of drawn items into a list of objects with paths, rectangles and depths.
 * SeeScreen feeds each item that shows to a Survey, which enters its object and the ancestors
 * below the root; FindOnScreen picks from that list by path. Whether an object can be pressed is
 * found by asking the event system about points in its rectangle. The list is a snapshot, so it
 * has to be taken again after the screen has changed.
 */
#include "drive/sight.h"

#include <unordered_map>

#include "engine/render/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace fp::drive {
namespace {

bool Shows(const Stage::Item& item) {
  const auto* renderer = dynamic_cast<const Renderer*>(item.visual);
  return item.placement.opacity > 0 && (!renderer || renderer->color.a > 0);
}

// A point of the object where a press goes to something that `counts`.
std::optional<Vec2> ExposedPoint(const Seen& seen,
                                 bool (*counts)(GameObject& own, GameObject& hit)) {
  // Tries the middle first and then points nearer the edges, nine in all, so that a partly covered
  // object can still be pressed.
  for (const float y : {0.5f, 0.2f, 0.8f}) {
    for (const float x : {0.5f, 0.2f, 0.8f}) {
      const Vec2 point = seen.rect.At({x, y});
      const Ref<GameObject> hit = EventSystem::TargetAt(point);
      if (hit && counts(*seen.object, *hit)) return point;
    }
  }
  return std::nullopt;
}

bool IsSame(GameObject& own, GameObject& hit) { return &own == &hit; }
bool IsPartOf(GameObject& own, GameObject& hit) { return &own == &hit || hit.IsUnder(own); }

// An object's index in indices_ is its place in both vectors, which must grow together. The depth
// is the number of items added so far.
class Survey {
 public:
  void Add(const Stage::Item& item) {
    ++depth_;
    GameObject& object = item.visual->gameObject();
    const size_t index = Include(object, item.bounds);
    Seen& seen = seen_[index];
    // The first thing an object draws itself replaces the rectangle gathered from its children.
    // Further items of its own widen it, and children no longer do.
    seen.rect = showsItself_[index] ? seen.rect.Union(item.bounds) : item.bounds;
    showsItself_[index] = true;
    if (const auto* text = dynamic_cast<const Text*>(item.visual)) seen.text = text->text;
  }

  std::vector<Seen> Take() { return std::move(seen_); }

 private:
  // Lists the object after its ancestors, and lets all of them know of something at `bounds`.
  size_t Include(GameObject& object, const Rect& bounds) {
    // Ancestors are entered first, so a parent has a lower index than its children.
    const Ref<GameObject> parent = object.Parent();
    if (parent && parent.Get() != &GameObject::Root()) Include(*parent, bounds);

    const auto [entry, isNew] = indices_.try_emplace(&object, seen_.size());
    if (isNew) {
      seen_.push_back({object, object.Path(), bounds});
      showsItself_.push_back(false);
    }
    // Taken only now, because push_back, here or in the recursion, may move the elements.
    Seen& seen = seen_[entry->second];
    if (!showsItself_[entry->second]) seen.rect = seen.rect.Union(bounds);
    seen.depth = depth_;
    return entry->second;
  }

  std::vector<Seen> seen_;
  std::vector<bool> showsItself_;
  std::unordered_map<const GameObject*, size_t> indices_;
  int depth_ = 0;
};

}  // namespace

std::optional<bool> Seen::IsUsableButton() const {
  const Ref<Button> button = object->Get<Button>();
  if (!button) return std::nullopt;
  // The press must reach the button's own object, not a child that lies on it.
  return button->IsRunning() && button->interactable && ExposedPoint(*this, IsSame);
}

Vec2 Seen::TapPoint() const {
  // For anything but a button, a press on one of its children will do.
  const bool isTarget = static_cast<bool>(object->Get<Button>());
  return ExposedPoint(*this, isTarget ? IsSame : IsPartOf).value_or(rect.Center());
}

std::vector<Seen> SeeScreen() {
  Survey survey;
  for (const Stage::Item& item : Stage::Visible()) {
    if (Shows(item)) survey.Add(item);
  }
  return survey.Take();
}

std::optional<Seen> FindOnScreen(std::string_view name) {
  const std::string wholeName = "/" + std::string(name);
  const auto rank = [&](const Seen& seen) {
    // Pairs compare the whole name first and the depth second: for `Play`, `Menu/Play` beats
    // `Menu/AutoPlay` even if the latter lies higher.
    return std::pair(seen.path == name || seen.path.ends_with(wholeName), seen.depth);
  };
  std::optional<Seen> best;
  for (const Seen& seen : SeeScreen()) {
    // At equal rank the later one wins. A parent and its child can share a depth, and then the
    // child is taken.
    if (seen.path.ends_with(name) && (!best || rank(seen) >= rank(*best))) best = seen;
  }
  return best;
}

void ReportClippedTexts() {
  for (const Stage::Item& item : Stage::Visible()) {
    const auto* text = dynamic_cast<const Text*>(item.visual);
    if (text && Shows(item)) text->ReportIfClipped();
  }
}

}  // namespace fp::drive

// Moves a large content object behind a viewport: by drag, with inertia, and by the wheel.
#pragma once

#include "engine/ui/pointer_target.h"
#include "engine/ui/signal.h"

namespace fp {

// Clipping is a separate matter: give the viewport a ClipRect.
class ScrollView : public PointerTarget {
 public:
  // How far it is scrolled: (0, 0) shows the content's bottom left, (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { velocity_ = wheelToGo_ = {}; }
  bool IsMoving() const { return dragging_ || velocity_ != Vec2{} || wheelToGo_ != Vec2{}; }
  GameObject& Viewport() const { return viewport ? *viewport : gameObject(); }

  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  bool WantsWheel() const override { return true; }
  void OnWheel(float notches) override;

  Ref<GameObject> content;   // a child of the viewport
  Ref<GameObject> viewport;  // none: this object
  bool horizontal = false, vertical = true;
  bool elastic = true;  // may be pulled past its ends, and springs back
  // With the normalised position, whenever the content has moved.
  Signal<Vec2> onValueChanged;

 private:
  void LateUpdate() override;
  void OnDisable() override;
  // The anchored positions at which the content covers the viewport.
  Rect Travel() const;
  Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  void Coast(float seconds);
  void FollowWheel(float seconds);

  bool dragging_ = false;
  Vec2 grabOffset_, velocity_, wheelToGo_, lastPosition_;
};

}  // namespace fp

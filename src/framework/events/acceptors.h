// Components that let a control report long presses and drags.
#pragma once

#include <functional>

#include "engine/ui/pointer_target.h"
#include "engine/ui/signal.h"
#include "framework/events/input_event.h"

namespace fp {

using InputUIEventLongPressCallBack = std::function<void(InputUIEventType)>;
using InputUIEventDragCallBack = std::function<void(const PointerEvent&)>;

class LongPressAcceptor : public PointerTarget {
 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

  float LongPressTime = 1;  // Seconds.
  // PressDown, then LongPress once if the press outlasts `LongPressTime`, then PressUp.
  Signal<InputUIEventType> OnLongPress;

 private:
  void Update() override;

  float m_Timer = 0;
  bool isPress = false;
  bool isDispatch = false;
};

class DragAcceptor : public PointerTarget {
 public:
  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override { m_OnBeginDrag.Emit(event); }
  void OnDrag(const PointerEvent& event) override { m_OnDrag.Emit(event); }
  void OnEndDrag(const PointerEvent& event) override { m_OnEndDrag.Emit(event); }

  Signal<const PointerEvent&> m_OnBeginDrag, m_OnDrag, m_OnEndDrag;
};

}  // namespace fp

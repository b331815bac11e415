/*
 * Adds up the time of a press between updates and signals its start, its becoming long and its
 * end.
 */
#include "framework/events/acceptors.h"

#include "engine/system/time.h"

namespace fp {

void LongPressAcceptor::OnPointerDown(const PointerEvent&) {
  isPress = true;
  isDispatch = false;
  m_Timer = 0;
  OnLongPress.Emit(InputUIEventType::PressDown);
}

void LongPressAcceptor::OnPointerUp(const PointerEvent&) {
  isPress = false;
  OnLongPress.Emit(InputUIEventType::PressUp);
}

void LongPressAcceptor::Update() {
  if (!isPress || isDispatch) return;
  m_Timer += Time::Delta();
  // A press of exactly `LongPressTime` is not long yet.
  if (m_Timer <= LongPressTime) return;
  isDispatch = true;
  OnLongPress.Emit(InputUIEventType::LongPress);
}

}  // namespace fp

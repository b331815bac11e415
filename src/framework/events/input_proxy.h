// Turns what controls and devices report into dispatched input events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/events/input_register_info.h"

namespace fp {

// Gates UI and device events with one shared switch and offers the calls that register for them
// and send them. For a control, a registration ties its signal to a dispatch function, and the
// event comes back through InputManager to the listeners of its key. For a device, creators in a
// shared list are polled after Init() and send what they find by class name.
class IInputProxyBase {
 public:
  // While inactive, every proxy drops every event.
  static bool IsActive() { return s_isActive; }
  // Events sent while the switch is off are lost, not queued. Listeners and hooks stay in place
  // and work again once it is on.
  static void SetActive(bool active) { s_isActive = active; }

 private:
  static inline bool s_isActive = true;
};

// The three names make up the key, so a dispatch reaches a listener only if all of them match
// those it registered with.
class InputUIEventProxy : public IInputProxyBase {
 public:
  using Name = const std::string&;

  // These register nothing yet: call AddListener on the result.
  static std::shared_ptr<InputButtonClickRegisterInfo> GetOnClickListener(
      Button& button, Name UIName, Name ComponentName, Name parm,
      InputEventHandle<InputUIOnClickEvent> callback);
  // The callback hears all phases of the press and tells them apart by the event's `m_type`.
  static std::shared_ptr<InputlongPressRegisterInfo> GetLongPressListener(
      LongPressAcceptor& acceptor, Name UIName, Name ComponentName, Name parm,
      InputEventHandle<InputUILongPressEvent> callback);
  // The acceptor must still exist when AddListener is called, as that is when its signal is
  // hooked.
  static std::shared_ptr<InputBeginDragRegisterInfo> GetOnBeginDragListener(
      DragAcceptor& acceptor, Name UIName, Name ComponentName, Name parm,
      InputEventHandle<InputUIOnBeginDragEvent> callback);
  static std::shared_ptr<InputDragRegisterInfo> GetOnDragListener(
      DragAcceptor& acceptor, Name UIName, Name ComponentName, Name parm,
      InputEventHandle<InputUIOnDragEvent> callback);
  static std::shared_ptr<InputEndDragRegisterInfo> GetOnEndDragListener(
      DragAcceptor& acceptor, Name UIName, Name ComponentName, Name parm,
      InputEventHandle<InputUIOnEndDragEvent> callback);
  // This one is registered at once.
  static std::shared_ptr<InputEventRegisterInfo<InputUIOnScrollEvent>> GetOnScrollListener(
      Name UIName, Name ComponentName, InputEventHandle<InputUIOnScrollEvent> callback);

  // Also plays the click sound.
  static void DispatchOnClickEvent(Name UIName, Name ComponentName, Name parm);
  static void DispatchLongPressEvent(Name UIName, Name ComponentName, Name parm,
                                     InputUIEventType type);
  // Pass an empty `parm` to reach the listeners of GetOnScrollListener.
  static void DispatchScrollEvent(Name UIName, Name ComponentName, Name parm, Vec2 position);
  static void DispatchBeginDragEvent(Name UIName, Name ComponentName, Name parm,
                                     const PointerEvent& pointer);
  static void DispatchDragEvent(Name UIName, Name ComponentName, Name parm,
                                const PointerEvent& pointer);
  static void DispatchEndDragEvent(Name UIName, Name ComponentName, Name parm,
                                   const PointerEvent& pointer);
};

// Polled once a frame for events of the device.
class IInputOperationEventCreater {
 public:
  virtual ~IInputOperationEventCreater() = default;
  // Not called while the proxies are inactive, so input from that time must not be counted on.
  virtual void EventTriggerLogic() = 0;
};

class InputOperationEventProxy : public IInputProxyBase {
 public:
  // Each call adds another polling callback, and nothing here takes one off.
  static void Init();
  static void DispatchInputOperationEvent(const IInputOperationEventBase& event,
                                          const std::string& eventName);

  static inline std::vector<std::shared_ptr<IInputOperationEventCreater>> s_creates;
};

}  // namespace fp

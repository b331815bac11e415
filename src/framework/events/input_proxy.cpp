/*
 * Connects controls to InputManager in both directions. The Get functions take a registration from
 * the pool and fill in its key, its callback and the function to hook to the control. When the
 * control fires, that function builds an event from the same names and dispatches it, so it
 * arrives under the key that was registered. Device events skip the names: creators are polled on
 * each application update and dispatch by event class.
 */
#include "framework/events/input_proxy.h"

#include "framework/core/application_manager.h"
#include "framework/core/audio/audio_play_manager.h"

namespace fp {
namespace {

using Name = InputUIEventProxy::Name;

// The key comes from the event class's own static GetEventKey(), which the event also uses when it
// is sent. Building it in another way here would leave the callback waiting under a key that is
// never dispatched.
template <class Info>
std::shared_ptr<Info> TakeInfo(Name window, Name control, Name parm,
                               InputEventHandle<typename Info::Event> callback) {
  auto info = HeapObjectPool<Info>::GetObject();
  info->eventKey = Info::Event::GetEventKey(window, control, parm);
  info->callBack = std::move(callback);
  return info;
}

// The names are set before dispatching because the event works out its key from them on first use.
// The class name picks the dispatcher, and `Event` must be the event's exact class for the cast in
// Dispatch() to succeed. While the proxies are inactive the event is dropped here.
template <class Event>
void Send(Name window, Name control, Name parm, Event event = {}) {
  if (!IInputProxyBase::IsActive()) return;
  event.m_name = window;
  event.m_compName = control;
  event.m_pram = parm;
  InputManager::Dispatch(TypeName(typeid(Event)), event);
}

template <class Event>
void SendDrag(Name window, Name control, Name parm, const PointerEvent& pointer) {
  Event event;
  event.m_dragPosition = pointer.position;
  event.m_delta = pointer.delta;
  Send(window, control, parm, event);
}

// bind_front stores its own copies of the three strings, so the hooked function doesn't depend on
// the caller's arguments staying alive. The signal supplies the last argument, the pointer event.
// Nothing is connected until AddListener() calls Hook().
template <class Info>
std::shared_ptr<Info> TakeDragInfo(DragAcceptor& acceptor, Name window, Name control, Name parm,
                                   InputEventHandle<typename Info::Event> callback) {
  auto info = TakeInfo<Info>(window, control, parm, std::move(callback));
  info->m_acceptor = acceptor;
  info->Action() = std::bind_front(SendDrag<typename Info::Event>, window, control, parm);
  return info;
}

}  // namespace

std::shared_ptr<InputButtonClickRegisterInfo> InputUIEventProxy::GetOnClickListener(
    Button& button, Name UIName, Name ComponentName, Name parm,
    InputEventHandle<InputUIOnClickEvent> callback) {
  auto info = TakeInfo<InputButtonClickRegisterInfo>(UIName, ComponentName, parm, callback);
  info->m_button = button;
  // Only the names are bound, not `callback`: a click goes through InputManager and so reaches
  // every listener of the key.
  info->m_OnClick = std::bind_front(DispatchOnClickEvent, UIName, ComponentName, parm);
  return info;
}

std::shared_ptr<InputlongPressRegisterInfo> InputUIEventProxy::GetLongPressListener(
    LongPressAcceptor& acceptor, Name UIName, Name ComponentName, Name parm,
    InputEventHandle<InputUILongPressEvent> callback) {
  auto info = TakeInfo<InputlongPressRegisterInfo>(UIName, ComponentName, parm, callback);
  info->m_acceptor = acceptor;
  // The phase is left unbound; the acceptor passes it with each signal.
  info->m_OnLongPress = std::bind_front(DispatchLongPressEvent, UIName, ComponentName, parm);
  return info;
}

std::shared_ptr<InputBeginDragRegisterInfo> InputUIEventProxy::GetOnBeginDragListener(
    DragAcceptor& acceptor, Name UIName, Name ComponentName, Name parm,
    InputEventHandle<InputUIOnBeginDragEvent> callback) {
  return TakeDragInfo<InputBeginDragRegisterInfo>(acceptor, UIName, ComponentName, parm, callback);
}

std::shared_ptr<InputDragRegisterInfo> InputUIEventProxy::GetOnDragListener(
    DragAcceptor& acceptor, Name UIName, Name ComponentName, Name parm,
    InputEventHandle<InputUIOnDragEvent> callback) {
  return TakeDragInfo<InputDragRegisterInfo>(acceptor, UIName, ComponentName, parm, callback);
}

std::shared_ptr<InputEndDragRegisterInfo> InputUIEventProxy::GetOnEndDragListener(
    DragAcceptor& acceptor, Name UIName, Name ComponentName, Name parm,
    InputEventHandle<InputUIOnEndDragEvent> callback) {
  return TakeDragInfo<InputEndDragRegisterInfo>(acceptor, UIName, ComponentName, parm, callback);
}

// No control is hooked here, so events come only from calls to DispatchScrollEvent(). The key has
// an empty parameter, as in "Shop.List..Scroll", and a scroll sent with any other `parm` goes to a
// different key. The holder still has to call RemoveListener().
std::shared_ptr<InputEventRegisterInfo<InputUIOnScrollEvent>>
InputUIEventProxy::GetOnScrollListener(Name UIName, Name ComponentName,
                                       InputEventHandle<InputUIOnScrollEvent> callback) {
  auto info =
      TakeInfo<InputEventRegisterInfo<InputUIOnScrollEvent>>(UIName, ComponentName, "", callback);
  info->AddListener();
  return info;
}

void InputUIEventProxy::DispatchOnClickEvent(Name UIName, Name ComponentName, Name parm) {
  // Asked here as well as in Send(), so that a dropped click makes no sound.
  if (IsActive()) AudioPlayManager::PlaySFX2D("button", false, 1);
  Send<InputUIOnClickEvent>(UIName, ComponentName, parm);
}

void InputUIEventProxy::DispatchLongPressEvent(Name UIName, Name ComponentName, Name parm,
                                               InputUIEventType type) {
  InputUILongPressEvent event;
  // Changes the phase but not the key, which InputUIEventOf builds from its `kType`. PressDown and
  // PressUp therefore also arrive under the key that ends in LongPress.
  event.m_type = type;
  Send(UIName, ComponentName, parm, event);
}

void InputUIEventProxy::DispatchScrollEvent(Name UIName, Name ComponentName, Name parm,
                                            Vec2 position) {
  InputUIOnScrollEvent event;
  event.m_pos = position;
  Send(UIName, ComponentName, parm, event);
}

// Sends the same event as the function that TakeDragInfo() hooks up, for callers without a
// registration.
void InputUIEventProxy::DispatchBeginDragEvent(Name UIName, Name ComponentName, Name parm,
                                               const PointerEvent& pointer) {
  SendDrag<InputUIOnBeginDragEvent>(UIName, ComponentName, parm, pointer);
}

void InputUIEventProxy::DispatchDragEvent(Name UIName, Name ComponentName, Name parm,
                                          const PointerEvent& pointer) {
  SendDrag<InputUIOnDragEvent>(UIName, ComponentName, parm, pointer);
}

void InputUIEventProxy::DispatchEndDragEvent(Name UIName, Name ComponentName, Name parm,
                                             const PointerEvent& pointer) {
  SendDrag<InputUIOnEndDragEvent>(UIName, ComponentName, parm, pointer);
}

void InputOperationEventProxy::Init() {
  ApplicationManager::s_OnApplicationUpdate.Add([] {
    if (!IsActive()) return;
    // Loops over a copy of the list, so a creator may add or remove entries while it is polled.
    // The copied pointers keep each creator alive until the loop ends, and changes to the list
    // count from the next update.
    for (const auto& creator : std::vector(s_creates))
      Guarded([&] { creator->EventTriggerLogic(); });
  });
}

// `eventName` must name the class of `event`: an unknown name throws, and so does a known one of
// another class. A class from outside input_event.h has to be made known first through
// InputManager::GetDispatcher<T>().
void InputOperationEventProxy::DispatchInputOperationEvent(const IInputOperationEventBase& event,
                                                           const std::string& eventName) {
  if (IsActive()) InputManager::Dispatch(eventName, event);
}

}  // namespace fp

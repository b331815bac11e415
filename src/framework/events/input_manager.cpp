/*
 * Routes listeners and events to the dispatcher stored under the name of their event class. A
 * missing dispatcher is made on the way from a table of makers, so a call by name works only for a
 * class in that table and throws for another.
 */
#include "framework/events/input_manager.h"

#include "framework/events/input_proxy.h"

namespace fp {

void InputManager::Init() { InputOperationEventProxy::Init(); }

void InputManager::Dispatch(const std::string& eventName, const IInputEventBase& inputEvent) {
  // Called for its effect: it makes a missing dispatcher or throws, so that operator[] below can't
  // insert a null pointer.
  GetDispatcher(eventName);
  // The copy keeps the dispatcher alive should a listener remove it.
  const std::shared_ptr<IInputDispatcher> dispatcher = s_dispatcher[eventName];
  dispatcher->Dispatch(inputEvent);
}

void InputManager::AddListener(const std::string& eventName, const std::string& eventKey,
                               const InputEventHandle<IInputEventBase>& callback) {
  GetDispatcher(eventName).AddListener(eventKey, callback);
}

void InputManager::RemoveListener(const std::string& eventName, const std::string& eventKey,
                                  const InputEventHandle<IInputEventBase>& callback) {
  GetDispatcher(eventName).RemoveListener(eventKey, callback);
}

void InputManager::AddAllEventListener(const std::string& eventName,
                                       const InputEventCallBack& callback) {
  // These listeners hear the class's events under every key, after the listeners of the key and
  // those of OnEventDispatch.
  GetDispatcher(eventName).m_OnAllEventDispatch.Add(callback);
}

void InputManager::RemoveAllEventListener(const std::string& eventName,
                                          const InputEventCallBack& callback) {
  GetDispatcher(eventName).m_OnAllEventDispatch.Remove(callback);
}

IInputDispatcher& InputManager::GetDispatcher(const std::string& DispatcherName) {
  const auto found = s_dispatcher.find(DispatcherName);
  return found != s_dispatcher.end() ? *found->second : LoadDispatcher(DispatcherName);
}

IInputDispatcher& InputManager::LoadDispatcher(const std::string& DispatcherName) {
  if (s_dispatcher.contains(DispatcherName)) {
    throw std::logic_error(DispatcherName + " Dispatcher has exist!");
  }
  const auto maker = EventClasses().find(DispatcherName);
  if (maker == EventClasses().end()) {
    throw std::invalid_argument("No input event class is named " + DispatcherName);
  }
  IInputDispatcher& dispatcher = *(s_dispatcher[DispatcherName] = maker->second());
  // Assigned before the dispatcher is handed out; done later, it would replace what
  // AddAllEventListener() had added.
  dispatcher.m_OnAllEventDispatch = s_OnEventDispatch;
  return dispatcher;
}

void InputManager::RemoveDispatcher(const std::string& DispatcherName) {
  // The listeners go with the dispatcher. The next use of the name makes a new one that lacks
  // them, and their later removal by name then throws.
  s_dispatcher.erase(DispatcherName);
}

InputManager::Makers& InputManager::EventClasses() {
  // GetDispatcher<T>() inserts further classes here at run time.
  static Makers classes = {
      EventClass<InputUIOnClickEvent>(),  EventClass<InputUILongPressEvent>(),
      EventClass<InputUIOnScrollEvent>(), EventClass<InputUIOnBeginDragEvent>(),
      EventClass<InputUIOnDragEvent>(),   EventClass<InputUIOnEndDragEvent>(),
  };
  return classes;
}

}  // namespace fp

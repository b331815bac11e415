// The dispatchers of input events, one for each event class and named after it. They are made on
// first use and outlast scene changes: whoever adds a listener removes it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/type_name.h"
#include "framework/events/input_dispatcher.h"

namespace fp {

class InputManager {
 public:
  // Starts polling the creators of operation events.
  static void Init();

  static void Dispatch(const std::string& eventName, const IInputEventBase& inputEvent);

  template <class T>
  static void AddListener(const std::string& eventKey, const InputEventHandle<T>& callback) {
    GetDispatcher<T>().AddListener(eventKey, callback);
  }
  template <class T>
  static void RemoveListener(const std::string& eventKey, const InputEventHandle<T>& callback) {
    GetDispatcher<T>().RemoveListener(eventKey, callback);
  }

  static void AddListener(const std::string& eventName, const std::string& eventKey,
                          const InputEventHandle<IInputEventBase>& callback);
  static void RemoveListener(const std::string& eventName, const std::string& eventKey,
                             const InputEventHandle<IInputEventBase>& callback);
  static void AddAllEventListener(const std::string& eventName, const InputEventCallBack& callback);
  static void RemoveAllEventListener(const std::string& eventName,
                                     const InputEventCallBack& callback);

  // Also makes the class known by its name. The classes of input_event.h are known from the start.
  template <class T>
  static InputDispatcher<T>& GetDispatcher() {
    const std::string& name = EventClasses().insert(EventClass<T>()).first->first;
    return static_cast<InputDispatcher<T>&>(GetDispatcher(name));
  }
  static IInputDispatcher& GetDispatcher(const std::string& DispatcherName);
  // Throws when the dispatcher exists, or no event class bears the name.
  static IInputDispatcher& LoadDispatcher(const std::string& DispatcherName);
  static void RemoveDispatcher(const std::string& DispatcherName);

  // Hears every event of the dispatchers that are made from now on.
  static CallChain<InputEventCallBack>& OnEveryEventDispatch() { return s_OnEventDispatch; }

 private:
  using Makers = std::map<std::string, std::shared_ptr<IInputDispatcher> (*)()>;

  template <class T>
  static Makers::value_type EventClass() {
    return {TypeName(typeid(T)), []() -> std::shared_ptr<IInputDispatcher> {
              return std::make_shared<InputDispatcher<T>>();
            }};
  }
  static Makers& EventClasses();

  static inline std::map<std::string, std::shared_ptr<IInputDispatcher>> s_dispatcher;
  static inline CallChain<InputEventCallBack> s_OnEventDispatch;
};

}  // namespace fp

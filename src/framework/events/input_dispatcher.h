// Hands the input events of one class to the listeners of their key.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "engine/system/log.h"
#include "framework/core/delegate.h"
#include "framework/events/input_event.h"

namespace fp {

// Made from a callable that takes the event, or nothing. Keep a copy to remove it later.
template <class T>
using InputEventHandle = Delegate<const T&>;
// Takes the event's key and the event.
using InputEventCallBack = Delegate<const std::string&, const IInputEventBase&>;

class IInputDispatcher {
 public:
  using UntypedHandle = InputEventHandle<IInputEventBase>;

  virtual ~IInputDispatcher() = default;

  // Adding one callback twice throws, and so does removing one that was never added.
  virtual void AddListener(const std::string& eventKey, const UntypedHandle& callBack) = 0;
  virtual void RemoveListener(const std::string& eventKey, const UntypedHandle& callBack) = 0;
  // Throws std::bad_cast for an event of another class.
  virtual void Dispatch(const IInputEventBase& inputEvent) = 0;

  void AllEventDispatch(const std::string& eventName, const IInputEventBase& inputEvent) const {
    Guarded([&] { m_OnAllEventDispatch(eventName, inputEvent); });
  }

  CallChain<InputEventCallBack> m_OnAllEventDispatch;
};

template <class T>
class InputDispatcher : public IInputDispatcher {
 public:
  void AddListener(const std::string& eventKey, const InputEventHandle<T>& callBack) {
    m_Listeners[eventKey].Add(callBack);
  }

  void RemoveListener(const std::string& eventKey, const InputEventHandle<T>& callBack) {
    const auto chain = m_Listeners.find(eventKey);
    if (chain == m_Listeners.end()) return;
    chain->second.Remove(callBack);
    if (chain->second.Empty()) m_Listeners.erase(chain);
  }

  void AddListener(const std::string& eventKey, const UntypedHandle& callBack) override {
    const auto [entry, is_new] =
        m_ListenerHash.try_emplace(callBack, InputEventHandle<T>(callBack));
    if (!is_new) throw std::invalid_argument("The listener is registered already: " + eventKey);
    AddListener(eventKey, entry->second);
  }

  void RemoveListener(const std::string& eventKey, const UntypedHandle& callBack) override {
    const auto entry = m_ListenerHash.extract(callBack);
    if (!entry) {
      throw std::invalid_argument(
          "RemoveListener Exception: dont find Listener Hash ! eventKey: ->" + eventKey + "<-");
    }
    RemoveListener(eventKey, entry.mapped());
  }

  void Dispatch(const IInputEventBase& inputEvent) override {
    const T& event = dynamic_cast<const T&>(inputEvent);
    const std::string& m_eventKey = event.EventKey();
    if (const auto m_handle = m_Listeners.find(m_eventKey); m_handle != m_Listeners.end()) {
      Guarded([&] { m_handle->second(event); });
    }
    Guarded([&] { OnEventDispatch(event); });
    AllEventDispatch(m_eventKey, event);
  }

  // Hears every event of the class.
  CallChain<InputEventHandle<T>> OnEventDispatch;

 private:
  std::map<std::string, CallChain<InputEventHandle<T>>> m_Listeners;
  // The typed wrapper that was made for each untyped callback.
  std::map<UntypedHandle, InputEventHandle<T>> m_ListenerHash;
};

}  // namespace fp

// The event bus. A key is a value of any enumeration, or a text. Every scene change empties it.
#pragma once

#include <compare>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/ref.h"
#include "framework/core/delegate.h"
#include "framework/core/named_enum.h"

namespace fp {

// UIFlushChane: gold, lives or props have changed. GuidChange: the tutorial picked a booster.
FP_NAMED_ENUM(GameEventEnum, LanguageChange, UIFlushChane, GuidChange);

// Keep a copy to remove the handler later.
using EventHandle = Delegate<const Arguments&>;

// Equal numbers of two enumerations are different keys.
struct EnumKey {
  template <class E>
  requires std::is_enum_v<E> EnumKey(E key) : type(typeid(E)), value(static_cast<int>(key)) {
    if constexpr (NamedEnum<E>) info = &InfoOf(key);
  }

  std::string Name() const;
  bool operator==(const EnumKey&) const = default;
  std::strong_ordering operator<=>(const EnumKey&) const = default;

  std::type_index type;
  int value;
  const EnumInfo* info = nullptr;
};

class GlobalEvent {
 public:
  // A persistent handler that is added twice runs twice.
  static void AddEvent(EnumKey type, EventHandle handle, bool isUseOnce = false);
  // A persistent handler that falls silent when the owner's present life ends.
  static EventHandle AddEvent(const Object& owner, EnumKey type, EventHandle handle);
  static void RemoveEvent(EnumKey type, const EventHandle& handle);
  static void RemoveEvent(EnumKey type);
  // A persistent handler that throws is logged, and those after it miss this dispatch.
  static void DispatchEvent(EnumKey type, const Arguments& args = {});

  // Under a text key a handler is held only once, and one that throws stops no other.
  static void AddEvent(const std::string& eventKey, EventHandle handle, bool isUseOnce = false);
  static void RemoveEvent(const std::string& eventKey, const EventHandle& handle);
  static void RemoveEvent(const std::string& eventKey);
  static void DispatchEvent(const std::string& eventKey, const Arguments& args = {});

  // All but the use-once handlers of text keys.
  static void RemoveAllEvent();

 private:
  static inline std::map<EnumKey, CallChain<EventHandle>> mEventDic;
  static inline std::map<EnumKey, std::vector<EventHandle>> mUseOnceEventDic;
  static inline std::map<std::string, std::vector<EventHandle>> m_stringEventDic;
  static inline std::map<std::string, std::vector<EventHandle>> m_stringOnceEventDic;
};

// What a window remembers of a registration, so that it can take it back.
struct EventHandRegisterInfo {
  void RemoveListener() const { GlobalEvent::RemoveEvent(m_EventKey, m_hande); }

  EnumKey m_EventKey;
  EventHandle m_hande;
};

}  // namespace fp

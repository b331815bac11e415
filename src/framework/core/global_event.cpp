/*
 * Routes each dispatch to handlers kept in four static tables, a persistent and a use-once one for
 * enumeration keys and the same pair for text keys. A dispatch calls the persistent handlers
 * first, then the use-once ones, whose list it drops afterwards. Handlers may add or remove
 * handlers while a dispatch runs, which is why the text paths work on a copy or look the list up
 * afresh.
 */
#include "framework/core/global_event.h"

#include "engine/system/log.h"

namespace fp {
namespace {

template <class Key>
using HandlerLists = std::map<Key, std::vector<EventHandle>>;

// A handle equal to one already listed is not added again and leaves only a warning.
void AddUnique(std::vector<EventHandle>& handlers, const EventHandle& handle,
               std::string_view key_name) {
  if (std::ranges::find(handlers, handle) == handlers.end()) {
    handlers.push_back(handle);
  } else {
    Log::Warning("already existing EventType: {} handle: EventHandle", key_name);
  }
}

// A list that loses its last handler goes with its key, so no empty lists pile up.
template <class Key>
void RemoveFrom(HandlerLists<Key>& lists, const Key& key, const EventHandle& handle) {
  const auto list = lists.find(key);
  if (list == lists.end()) return;
  std::erase(list->second, handle);
  if (list->second.empty()) lists.erase(list);
}

// Handlers may change the list, so it is looked up again at every step.
template <class Key>
void CallAndForget(HandlerLists<Key>& lists, const Key& key, const Arguments& args) {
  // The test for the key comes first because lists[key] would create the list anew after a handler
  // had removed it. The size is read each time round, so a handler added under this key during the
  // pass is called in it too.
  for (size_t i = 0; lists.contains(key) && i < lists[key].size(); ++i) {
    Guarded([&] { lists[key][i](args); });
  }
  lists.erase(key);
}

}  // namespace

// Without name information a value of 2 gives "2".
std::string EnumKey::Name() const { return info ? info->NameOf(value) : std::to_string(value); }

void GlobalEvent::AddEvent(EnumKey type, EventHandle handle, bool isUseOnce) {
  if (isUseOnce) {
    AddUnique(mUseOnceEventDic[type], handle, type.Name());
  } else {
    mEventDic[type].Add(std::move(handle));
  }
}

// The table holds the wrapped handler, not the one passed in, so the returned copy is the one to
// give to RemoveEvent.
EventHandle GlobalEvent::AddEvent(const Object& owner, EnumKey type, EventHandle handle) {
  const EventHandle owned = Owned(owner, std::move(handle));
  AddEvent(type, owned);
  return owned;
}

void GlobalEvent::RemoveEvent(EnumKey type, const EventHandle& handle) {
  RemoveFrom(mUseOnceEventDic, type, handle);
  // The test keeps the [] from creating an empty chain for a key that was never used.
  if (mEventDic.contains(type)) mEventDic[type].Remove(handle);
}

void GlobalEvent::RemoveEvent(EnumKey type) {
  mUseOnceEventDic.erase(type);
  mEventDic.erase(type);
}

void GlobalEvent::DispatchEvent(EnumKey type, const Arguments& args) {
  if (mEventDic.contains(type)) Guarded([&] { mEventDic[type](args); });
  CallAndForget(mUseOnceEventDic, type, args);
}

void GlobalEvent::AddEvent(const std::string& eventKey, EventHandle handle, bool isUseOnce) {
  AddUnique((isUseOnce ? m_stringOnceEventDic : m_stringEventDic)[eventKey], handle, eventKey);
}

void GlobalEvent::RemoveEvent(const std::string& eventKey, const EventHandle& handle) {
  RemoveFrom(m_stringOnceEventDic, eventKey, handle);
  RemoveFrom(m_stringEventDic, eventKey, handle);
}

void GlobalEvent::RemoveEvent(const std::string& eventKey) {
  m_stringOnceEventDic.erase(eventKey);
  m_stringEventDic.erase(eventKey);
}

void GlobalEvent::DispatchEvent(const std::string& eventKey, const Arguments& args) {
  if (const auto list = m_stringEventDic.find(eventKey); list != m_stringEventDic.end()) {
    // The loop runs over a copy, since a handler that changes the list would invalidate its
    // iterators. A handler removed during the dispatch is therefore still called in it, and one
    // added waits for the next.
    for (const EventHandle& handle : std::vector(list->second)) Guarded([&] { handle(args); });
  }
  CallAndForget(m_stringOnceEventDic, eventKey, args);
}

void GlobalEvent::RemoveAllEvent() {
  mUseOnceEventDic.clear();
  mEventDic.clear();
  m_stringEventDic.clear();
}

}  // namespace fp

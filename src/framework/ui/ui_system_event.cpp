/*
 * Keeps two sets of listener chains, one for all windows and one by window name, and calls the
 * matching ones when a window reports an event. Dispatch goes through the general chain first,
 * then the one found under the name of the window's object.
 */
#include "framework/ui/ui_system_event.h"

#include "engine/system/log.h"

namespace fp {

void UISystemEvent::RegisterAllUIEvent(UIEvent l_UIEvent, UICallBack l_CallBack) {
  s_allUIEvents[l_UIEvent].Add(std::move(l_CallBack));
}

void UISystemEvent::RemoveAllUIEvent(UIEvent l_UIEvent, const UICallBack& l_CallBack) {
  // Uses find, as operator[] would add an empty chain for an event that nobody registered.
  const auto listeners = s_allUIEvents.find(l_UIEvent);
  if (listeners == s_allUIEvents.end()) {
    Log::Error("RemoveAllUIEvent don't exits: {}", EnumName(l_UIEvent));
    return;
  }
  listeners->second.Remove(l_CallBack);
}

void UISystemEvent::RegisterEvent(const std::string& l_UIName, UIEvent l_UIEvent,
                                  UICallBack l_CallBack) {
  s_singleUIEvents[l_UIName][l_UIEvent].Add(std::move(l_CallBack));
}

void UISystemEvent::Dispatch(Ref<UIWindowBase> l_UI, UIEvent l_UIEvent, const Arguments& l_objs) {
  if (!l_UI) {
    Log::Error("Dispatch l_UI is null!");
    return;
  }
  const auto tell = [&](const Listeners& listeners) {
    const auto chain = listeners.find(l_UIEvent);
    if (chain == listeners.end()) return;
    Guarded([&] { chain->second(*l_UI, l_objs); }, "UISystemEvent Dispatch error:");
  };
  tell(s_allUIEvents);
  // A name passed to RegisterEvent must equal the object's name exactly to be found here.
  const auto own = s_singleUIEvents.find(l_UI->gameObject().name);
  if (own != s_singleUIEvents.end()) tell(own->second);
}

}  // namespace fp

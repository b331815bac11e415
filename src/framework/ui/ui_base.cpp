// Set-up, tear-down and listeners.
#include "framework/ui/ui_base.h"

#include <stdexcept>

#include "framework/events/input_proxy.h"

namespace fp {
namespace {

template <class Registrations>
void SwitchOff(Registrations& registrations) {
  // The list is emptied before the first RemoveListener call, so whatever that call sets off finds
  // no registration left in it.
  for (const auto& registration : std::exchange(registrations, {})) registration->RemoveListener();
}

}  // namespace

// The id and the cleared name come first because UIEventKey is built from both, and the table is
// filled before OnInit so that the hook can already use the getters and add listeners.
void UIBase::Init(int id) {
  m_UIID = id;
  m_canvas = Get<Canvas>();
  m_UIName.clear();
  CreateObjectTable();
  OnInit();
}

// Guide mode is cleared while the child views are still listed, since ClearGuideModel passes
// through them and CleanItem empties that list. OnUIDestroy runs last, with listeners and children
// already gone.
void UIBase::DestroyUI() {
  ClearGuideModel();
  RemoveAllListener();
  CleanItem(false);
  OnUIDestroy();
}

const std::string& UIBase::UIName() {
  if (m_UIName.empty()) m_UIName = gameObject().name;
  return m_UIName;
}

void UIBase::AddOnClickListener(Name buttonName, ClickHandler callback, Name parm) {
  AddOnClickListenerByCreate(GetButton(buttonName), buttonName, std::move(callback), parm);
}

void UIBase::AddOnClickListenerByCreate(Button& button, Name compName, ClickHandler callback,
                                        Name parm) {
  const auto registration =
      InputUIEventProxy::GetOnClickListener(button, UIEventKey(), compName, parm, callback);
  registration->AddListener();
  m_OnClickEvents.push_back(registration);
}

void UIBase::RemoveOnClickListener(Name buttonName, const ClickHandler& callback, Name parm) {
  const auto registration = GetClickRegisterInfo(buttonName, callback, parm);
  // The local shared_ptr keeps the registration alive after it leaves the list. An unknown one has
  // already thrown above, with nothing changed.
  std::erase(m_OnClickEvents, registration);
  registration->RemoveListener();
}

std::shared_ptr<InputButtonClickRegisterInfo> UIBase::GetClickRegisterInfo(
    Name buttonName, const ClickHandler& callback, Name parm) {
  const std::string key = InputUIOnClickEvent::GetEventKey(UIEventKey(), buttonName, parm);
  for (const auto& registration : m_OnClickEvents) {
    // One button and parm can carry several handlers, so the key alone does not pick one; the
    // first match in the order of adding wins.
    if (registration->eventKey == key && registration->callBack == callback) return registration;
  }
  throw std::runtime_error("GetClickRegisterInfo Exception not find RegisterInfo by " + buttonName +
                           " parm " + parm);
}

void UIBase::AddEventListener(EnumKey key, EventHandle handle) {
  m_EventListeners.push_back({key, GlobalEvent::AddEvent(*this, key, std::move(handle))});
}

void UIBase::RemoveAllListener() {
  for (EventHandRegisterInfo& listener : std::exchange(m_EventListeners, {})) {
    listener.RemoveListener();
  }
  SwitchOff(m_OnClickEvents);
  SwitchOff(m_LongPressEvents);
  SwitchOff(m_DragEvents);
  SwitchOff(m_BeginDragEvents);
  SwitchOff(m_EndDragEvents);
}

}  // namespace fp

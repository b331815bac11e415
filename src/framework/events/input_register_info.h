// One listener's registration for the input of one control. InputUIEventProxy takes it from the
// plain-object pool; its holder calls AddListener, and RemoveListener to hand it back.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "framework/core/heap_object_pool.h"
#include "framework/events/acceptors.h"
#include "framework/events/input_manager.h"

namespace fp {

template <class T = void>
class InputEventRegisterInfo;

// InputEventRegisterInfo<>: a registration for any class of event.
template <>
class InputEventRegisterInfo<void> : public IHeapObjectInterface,
                                     public std::enable_shared_from_this<InputEventRegisterInfo<>> {
 public:
  void OnInit() override {}
  void OnPop() override {}
  void OnPush() override {}
  virtual void AddListener() {}
  virtual void RemoveListener() {}

  std::string eventKey;

 protected:
  // Each class has a pool of its own.
  template <class Self>
  void ReturnToPool(Self& self) {
    HeapObjectPool<Self>::PutObject({shared_from_this(), &self});
  }
};

template <class T>
class InputEventRegisterInfo : public InputEventRegisterInfo<> {
 public:
  using Event = T;

  void AddListener() override {
    InputManager::AddListener<T>(eventKey, callBack);
    Hook();
  }

  void RemoveListener() override {
    InputManager::RemoveListener<T>(eventKey, callBack);
    callBack = nullptr;
    Release();
  }

  InputEventHandle<T> callBack;

 protected:
  // Connects to the control, for registrations that have one.
  virtual void Hook() {}
  // Lets go of the control, which may be gone, and goes back to the pool.
  virtual void Release() { ReturnToPool(*this); }

  ListenerId hook_ = 0;
};

class InputButtonClickRegisterInfo : public InputEventRegisterInfo<InputUIOnClickEvent> {
 public:
  Ref<Button> m_button;
  std::function<void()> m_OnClick;

 private:
  void Hook() override { hook_ = m_button->onClick.Add(m_OnClick); }
  void Release() override {
    if (m_button) m_button->onClick.Remove(hook_);
    ReturnToPool(*this);
  }
};

class InputlongPressRegisterInfo : public InputEventRegisterInfo<InputUILongPressEvent> {
 public:
  Ref<LongPressAcceptor> m_acceptor;
  InputUIEventLongPressCallBack m_OnLongPress;

 private:
  void Hook() override { hook_ = m_acceptor->OnLongPress.Add(m_OnLongPress); }
  void Release() override {
    if (m_acceptor) m_acceptor->OnLongPress.Remove(hook_);
    ReturnToPool(*this);
  }
};

// For one phase of a drag: `kPhase` is the acceptor's signal for it, and `Self::Action()` the
// callback that is hooked there.
template <class Self, class T, Signal<const PointerEvent&> DragAcceptor::*kPhase>
class DragPhaseRegisterInfo : public InputEventRegisterInfo<T> {
 public:
  Ref<DragAcceptor> m_acceptor;

 private:
  void Hook() override {
    this->hook_ = (*m_acceptor.*kPhase).Add(static_cast<Self&>(*this).Action());
  }
  void Release() override {
    if (m_acceptor) (*m_acceptor.*kPhase).Remove(this->hook_);
    this->ReturnToPool(static_cast<Self&>(*this));
  }
};

struct InputBeginDragRegisterInfo
    : DragPhaseRegisterInfo<InputBeginDragRegisterInfo, InputUIOnBeginDragEvent,
                            &DragAcceptor::m_OnBeginDrag> {
  InputUIEventDragCallBack& Action() { return m_OnBeginDrag; }
  InputUIEventDragCallBack m_OnBeginDrag;
};

struct InputDragRegisterInfo
    : DragPhaseRegisterInfo<InputDragRegisterInfo, InputUIOnDragEvent, &DragAcceptor::m_OnDrag> {
  InputUIEventDragCallBack& Action() { return m_OnDrag; }
  InputUIEventDragCallBack m_OnDrag;
};

struct InputEndDragRegisterInfo
    : DragPhaseRegisterInfo<InputEndDragRegisterInfo, InputUIOnEndDragEvent,
                            &DragAcceptor::m_OnEndDrag> {
  InputUIEventDragCallBack& Action() { return m_OnEndDrag; }
  InputUIEventDragCallBack m_OnEndDrag;
};

}  // namespace fp

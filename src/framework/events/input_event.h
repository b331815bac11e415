// What happened to a control of a window. Listeners are found by the event's key, which names the
// window, the control, a parameter and the kind of event.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "framework/core/named_enum.h"

namespace fp {

class JsonFields;

FP_NAMED_ENUM(InputUIEventType, Click, Scroll, PressDown, PressUp, LongPress, BeginDrag, Drag,
              EndDrag);

class IInputEventBase {
 public:
  virtual ~IInputEventBase() = default;

  virtual void Reset();
  // Worked out by GetEventKey() on first use, unless it was set.
  const std::string& EventKey() const;
  void SetEventKey(std::string key) { m_eventKey = std::move(key); }
  virtual std::string GetEventKey() const;

  virtual std::string Serialize() const;
  // Fills the event from what Serialize() wrote.
  void Analysis(std::string_view data);
  virtual void Describe(JsonFields& fields);

  float m_t = 0;

 private:
  mutable std::string m_eventKey;
};

// For events that come from the device rather than from a control.
class IInputOperationEventBase : public IInputEventBase {};

class InputUIEventBase : public IInputEventBase {
 public:
  static std::string GetEventKey(std::string_view UIName, std::string_view ComponentName,
                                 InputUIEventType type, std::string_view pram = "");
  std::string GetEventKey() const override;
  void Describe(JsonFields& fields) override;

  std::string m_name;      // The window's event key.
  std::string m_compName;  // The control's name.
  InputUIEventType m_type = InputUIEventType::Click;
  std::string m_pram;
};

// An event class whose keys all end in the name of `kType`.
template <InputUIEventType kType, class Base = InputUIEventBase>
class InputUIEventOf : public Base {
 public:
  InputUIEventOf() { this->m_type = kType; }

  static std::string GetEventKey(std::string_view UIName, std::string_view ComponentName,
                                 std::string_view pram = "") {
    return InputUIEventBase::GetEventKey(UIName, ComponentName, kType, pram);
  }
  std::string GetEventKey() const override {
    return GetEventKey(this->m_name, this->m_compName, this->m_pram);
  }
};

class InputUIOnClickEvent : public InputUIEventOf<InputUIEventType::Click> {};

// `m_type` is the phase: PressDown, PressUp or LongPress.
class InputUILongPressEvent : public InputUIEventOf<InputUIEventType::LongPress> {};

class InputUIOnScrollEvent : public InputUIEventOf<InputUIEventType::Scroll> {
 public:
  void Describe(JsonFields& fields) override;

  Vec2 m_pos;
};

class InputUIDragEventBase : public InputUIEventBase {
 public:
  void Describe(JsonFields& fields) override;

  Vec2 m_dragPosition;
  Vec2 m_delta;
};

class InputUIOnBeginDragEvent
    : public InputUIEventOf<InputUIEventType::BeginDrag, InputUIDragEventBase> {};
class InputUIOnDragEvent : public InputUIEventOf<InputUIEventType::Drag, InputUIDragEventBase> {};
class InputUIOnEndDragEvent
    : public InputUIEventOf<InputUIEventType::EndDrag, InputUIDragEventBase> {};

}  // namespace fp

/*
 * Builds the keys that events are dispatched by and names the fields that go to and from JSON. A
 * key is worked out once and then kept, so the fields it is made of must be set before EventKey()
 * is first called.
 */
#include "framework/events/input_event.h"

#include <fmt/core.h>

#include "framework/core/serializer.h"

namespace fp {

void IInputEventBase::Reset() {
  m_t = 0;
  m_eventKey.clear();
}

const std::string& IInputEventBase::EventKey() const {
  if (m_eventKey.empty()) m_eventKey = GetEventKey();
  return m_eventKey;
}

std::string IInputEventBase::GetEventKey() const { return TypeName(typeid(*this)); }

std::string IInputEventBase::Serialize() const { return Serializer().Serialize(*this); }

void IInputEventBase::Analysis(std::string_view data) {
  // The key is not among the described fields, so one kept from before would no longer match the
  // fields read here.
  Reset();
  Deserializer().Read(JsonValue::parse(data), *this);
}

void IInputEventBase::Describe(JsonFields& fields) { fields.Public("m_t", m_t); }

std::string InputUIEventBase::GetEventKey(std::string_view UIName, std::string_view ComponentName,
                                          InputUIEventType type, std::string_view pram) {
  // Window "Shop", control "Buy", no parameter and Click give "Shop.Buy..Click": an empty
  // parameter keeps its dots.
  return fmt::format("{}.{}.{}.{}", UIName, ComponentName, pram, EnumName(type));
}

std::string InputUIEventBase::GetEventKey() const {
  return GetEventKey(m_name, m_compName, m_type, m_pram);
}

void InputUIEventBase::Describe(JsonFields& fields) {
  IInputEventBase::Describe(fields);
  fields.Public("m_name", m_name);
  fields.Public("m_compName", m_compName);
  fields.Public("m_type", m_type);
  fields.Public("m_pram", m_pram);
}

void InputUIOnScrollEvent::Describe(JsonFields& fields) {
  InputUIEventBase::Describe(fields);
  fields.Public("m_pos", m_pos);
}

void InputUIDragEventBase::Describe(JsonFields& fields) {
  InputUIEventBase::Describe(fields);
  fields.Public("m_dragPosition", m_dragPosition);
  fields.Public("m_delta", m_delta);
}

}  // namespace fp

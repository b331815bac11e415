// One typed value held as text: the cell of records and configuration files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "framework/core/named_enum.h"

namespace fp {

// The numbers are stored in record files.
FP_NAMED_ENUM(FieldType, String, Bool, Int, Float, Vector2, Vector3, Color, Enum, StringArray,
              IntArray, FloatArray, BoolArray, Vector2Array, Vector3Array);

struct SingleField {
  SingleField() = default;
  // Without content the field holds its type's empty value.
  SingleField(FieldType type, std::optional<std::string> content, std::string enumType);

  // Implicit, so that any of these can be passed where a field is wanted.
  SingleField(std::string value);
  SingleField(std::string_view value);
  SingleField(const char* value);
  SingleField(bool value);
  SingleField(int value);
  // Written as an int is, for times and other values that can pass 32 bits.
  SingleField(int64_t value);
  SingleField(float value);
  SingleField(Vec2 value);
  SingleField(Vec3 value);
  SingleField(Color value);
  SingleField(const std::vector<std::string>& values);
  template <NamedEnum E>
  SingleField(E value)
      : SingleField(FieldType::Enum, EnumName(value), std::string(InfoOf(value).Name())) {}

  // These parse the content whatever the field's type, and throw when it does not parse.
  const std::string& GetString() const { return m_content; }
  int GetInt() const;
  int64_t GetInt64() const;
  float GetFloat() const;
  bool GetBool() const;
  Vec2 GetVector2() const;
  Vec3 GetVector3() const;
  Color GetColor() const;
  std::vector<std::string> GetStringArray() const;
  int GetEnum() const;
  template <NamedEnum E>
  E GetEnum() const {
    return ParseEnum<E>(m_content);
  }

  // Null when no enumeration bears the name `m_enumType`.
  const EnumInfo* GetEnumType() const;
  std::string GetShowString() const;
  // Sets the type's empty value. Texts and arrays keep their content.
  void Reset();

  FieldType m_type = FieldType::String;
  std::string m_content;
  std::string m_enumType;
};

}  // namespace fp

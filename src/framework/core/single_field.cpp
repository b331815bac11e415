/*
 * Keeps a value of one of several types as text beside a type tag. The constructors format the
 * value into m_content, and the getters parse that text anew at each call without looking at
 * m_type, so the caller chooses how to read it. The tag steers GetShowString and Reset, and enums
 * also need m_enumType, the name under which EnumInfo finds their type.
 */
#include "framework/core/single_field.h"

#include <fmt/core.h>

#include <stdexcept>

#include "framework/core/parse_tool.h"
#include "framework/core/strings.h"

namespace fp {
namespace {

std::string NumbersText(std::initializer_list<float> numbers) { return JoinNumbers(numbers, ","); }

// Spares callers a null check: it returns a usable type or throws, also for a name that EnumInfo
// does not know.
const EnumInfo& RequireEnumType(const SingleField& field) {
  if (const EnumInfo* type = field.GetEnumType()) return *type;
  throw std::invalid_argument("GetEnum Fail GetEnumType() is null !\u3000->" + field.m_enumType +
                              "<-");
}

}  // namespace

// No content and empty content differ: std::nullopt asks for the type's default, while an empty
// string is kept as it is. Reset needs m_type and m_enumType, so it runs in the body, after both
// are set. An Enum without content therefore throws here if its type cannot be found.
SingleField::SingleField(FieldType type, std::optional<std::string> content, std::string enumType)
    : m_type(type), m_content(content.value_or("")), m_enumType(std::move(enumType)) {
  if (!content) Reset();
}

SingleField::SingleField(std::string value) : m_content(std::move(value)) {}
SingleField::SingleField(std::string_view value) : m_content(value) {}
// Keeps a string literal from turning into a bool. The pointer must not be null.
SingleField::SingleField(const char* value) : m_content(value) {}
SingleField::SingleField(bool value)
    : m_type(FieldType::Bool), m_content(value ? "True" : "False") {}
SingleField::SingleField(int value) : m_type(FieldType::Int), m_content(std::to_string(value)) {}
// Shares the Int tag with the narrower constructor, so the tag does not tell the width; a reader
// that expects large values has to call GetInt64.
SingleField::SingleField(int64_t value)
    : m_type(FieldType::Int), m_content(std::to_string(value)) {}
SingleField::SingleField(float value) : m_type(FieldType::Float), m_content(NumbersText({value})) {}
SingleField::SingleField(Vec2 value)
    : m_type(FieldType::Vector2), m_content(NumbersText({value.x, value.y})) {}
SingleField::SingleField(Vec3 value)
    : m_type(FieldType::Vector3), m_content(NumbersText({value.x, value.y, value.z})) {}
SingleField::SingleField(Color value)
    : m_type(FieldType::Color), m_content(NumbersText({value.r, value.g, value.b, value.a})) {}
// The items a and b are stored as a|b.
SingleField::SingleField(const std::vector<std::string>& values)
    : m_type(FieldType::StringArray), m_content(Join(values, "|")) {}

int SingleField::GetInt() const { return ParseTool::String2Int(m_content); }
int64_t SingleField::GetInt64() const { return ParseTool::String2Int64(m_content); }
float SingleField::GetFloat() const { return ParseTool::String2Float(m_content); }
bool SingleField::GetBool() const { return ParseTool::String2Bool(m_content); }
Vec2 SingleField::GetVector2() const { return ParseTool::String2Vector2(m_content); }
Vec3 SingleField::GetVector3() const { return ParseTool::String2Vector3(m_content); }
Color SingleField::GetColor() const { return ParseTool::String2Color(m_content); }

std::vector<std::string> SingleField::GetStringArray() const {
  return ParseTool::String2StringArray(m_content);
}

// Needs both a content and a known enum type. A parse failure is thrown again as the same
// exception type, with the type names and the content added to the message.
int SingleField::GetEnum() const {
  if (m_content.empty()) throw std::invalid_argument("GetEnum Fail Content is null !");
  const EnumInfo& type = RequireEnumType(*this);
  try {
    return type.Parse(m_content);
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument(fmt::format(
        "Enum Parse Fail! EnumType is ->{}<-  GetEnumType() is ->{}<- Content is ->{}<-\n{}",
        m_enumType, type.Name(), m_content, error.what()));
  }
}

const EnumInfo* SingleField::GetEnumType() const { return EnumInfo::Find(m_enumType); }

// Parses the content and formats it again, so the result has the constructors' spelling rather
// than the stored one, and text that does not parse throws instead of being shown. Types without a
// case are shown as stored.
std::string SingleField::GetShowString() const {
  switch (m_type) {
    case FieldType::Bool:
      return SingleField(GetBool()).m_content;
    case FieldType::Int:
      return SingleField(GetInt()).m_content;
    case FieldType::Float:
      return SingleField(GetFloat()).m_content;
    case FieldType::Vector2:
      return "(" + SingleField(GetVector2()).m_content + ")";
    case FieldType::Vector3:
      return "(" + SingleField(GetVector3()).m_content + ")";
    case FieldType::Color:
      return "RGBA(" + SingleField(GetColor()).m_content + ")";
    case FieldType::Enum:
      return RequireEnumType(*this).NameOf(GetEnum());
    default:
      return m_content;
  }
}

// The defaults must stay readable by the getters, hence the same spellings as in the constructors.
void SingleField::Reset() {
  switch (m_type) {
    case FieldType::Bool:
      m_content = "False";
      break;
    case FieldType::Int:
    case FieldType::Float:
      m_content = "0";
      break;
    case FieldType::Vector2:
      m_content = NumbersText({0, 0});
      break;
    case FieldType::Vector3:
      m_content = NumbersText({0, 0, 0});
      break;
    case FieldType::Color:
      // A colour starts with all four components at 1, alpha included, not at zero like the
      // vectors.
      m_content = NumbersText({1, 1, 1, 1});
      break;
    case FieldType::Enum:
      if (m_enumType.empty()) throw std::invalid_argument("EnumType is Null! ");
      // Takes the name of the value 0, which need not be the first one declared.
      m_content = RequireEnumType(*this).NameOf(0);
      break;
    // Other types keep their content, which is empty when the constructor calls this.
    default:
      break;
  }
}

}  // namespace fp

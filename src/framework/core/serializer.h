// Writes objects as JSON and reads them back. A class takes part by declaring its JSON form:
//
//   void Describe(JsonFields& fields) {
//     fields.Public("name", name);
//     fields.Private("secret", secret_);
//   }
//
// Fields may be numbers, truth values, enumerations, texts, vectors, such classes, and
// std::vectors, text-keyed std::maps and std::unique_ptrs of these. Include it from source files
// only.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/math/vector.h"
#include "framework/core/json.h"
#include "framework/core/type_name.h"

namespace fp {

class JsonFields;

template <class T>
concept DescribesJson = requires(T& object, JsonFields& fields) {
  object.Describe(fields);
};

template <class T, template <class...> class Container>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Container, class... Args>
inline constexpr bool kIsInstanceOf<Container<Args...>, Container> = true;

template <class T>
concept JsonScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

// The member that names an object's class where it differs from the declared one.
inline constexpr char kJsonTypeMember[] = "$dotNetType";

class Serializer {
 public:
  template <class T>
  std::string Serialize(const T& object) const {
    const JsonValue json = Write(object);
    return prettyPrint ? json.dump(2) : FrameWork::Json::Serialize(json);
  }

  template <class T>
  JsonValue Write(const T& value) const;

  bool includeTypeInfoForDerivedTypes = false;
  bool prettyPrint = false;
  bool includePrivateFields = false;
};

class Deserializer {
 public:
  // Members that the text lacks keep their defaults. Throws when the text is of another form.
  template <class T>
  T Deserialize(std::string_view text) const {
    T object{};
    Read(JsonValue::parse(text), object);
    return object;
  }

  template <class T>
  void Read(const JsonValue& json, T& value) const;

  // Lets a std::unique_ptr<Base> be read back as a Derived.
  template <class Base, class Derived>
  static void RegisterDerivedType() {
    makers_<Base>[TypeName(typeid(Derived))] = []() -> std::unique_ptr<Base> {
      return std::make_unique<Derived>();
    };
  }

 private:
  template <class Base>
  static inline std::map<std::string, std::unique_ptr<Base> (*)()> makers_;
};

// Carries an object's fields to or from the members of a JSON object.
class JsonFields {
 public:
  JsonFields(const Serializer& writer, JsonValue& target) : writer_(&writer), target_(&target) {}
  JsonFields(const Deserializer& reader, const JsonValue& source)
      : reader_(&reader), source_(&source) {}

  template <class T>
  void Public(const char* name, T& field) {
    if (writer_) {
      (*target_)[name] = writer_->Write(field);
    } else if (source_->contains(name)) {
      reader_->Read(source_->at(name), field);
    }
  }

  template <class T>
  void Private(const char* name, T& field) {
    if (reader_ || writer_->includePrivateFields) Public(name, field);
  }

 private:
  const Serializer* writer_ = nullptr;
  JsonValue* target_ = nullptr;
  const Deserializer* reader_ = nullptr;
  const JsonValue* source_ = nullptr;
};

template <class T>
JsonValue Serializer::Write(const T& value) const {
  JsonValue json = JsonValue::object();
  if constexpr (JsonScalar<T>) {
    json = value;
  } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3>) {
    for (int axis = 0; axis < T::length(); ++axis) json[std::string(1, 'x' + axis)] = value[axis];
  } else if constexpr (kIsInstanceOf<T, std::vector>) {
    json = JsonValue::array();
    for (const auto& item : value) json.push_back(Write(item));
  } else if constexpr (kIsInstanceOf<T, std::map>) {
    for (const auto& [key, item] : value) json[key] = Write(item);
  } else if constexpr (kIsInstanceOf<T, std::unique_ptr>) {
    json = value ? Write(*value) : JsonValue();
  } else if constexpr (DescribesJson<T>) {
    if (includeTypeInfoForDerivedTypes && typeid(value) != typeid(T)) {
      json[kJsonTypeMember] = TypeName(typeid(value));
    }
    JsonFields fields(*this, json);
    const_cast<T&>(value).Describe(
        fields);  // Describe serves both directions; this one only reads.
  } else {
    throw std::invalid_argument("unsupport type: " + FullTypeName(typeid(T)));
  }
  return json;
}

template <class T>
void Deserializer::Read(const JsonValue& json, T& value) const {
  if constexpr (JsonScalar<T>) {
    json.get_to(value);
  } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3>) {
    for (int axis = 0; axis < T::length(); ++axis)
      Read(json.at(std::string(1, 'x' + axis)), value[axis]);
  } else if constexpr (kIsInstanceOf<T, std::vector>) {
    value.clear();
    for (const JsonValue& item : json.get_ref<const JsonValue::array_t&>()) {
      typename T::value_type element{};
      Read(item, element);
      value.push_back(std::move(element));
    }
  } else if constexpr (kIsInstanceOf<T, std::map>) {
    value.clear();
    for (const auto& [key, item] : json.get_ref<const JsonValue::object_t&>())
      Read(item, value[key]);
  } else if constexpr (kIsInstanceOf<T, std::unique_ptr>) {
    using Base = typename T::element_type;
    value = json.is_null()                   ? nullptr
            : json.contains(kJsonTypeMember) ? makers_<Base>.at(json[kJsonTypeMember])()
                                             : std::make_unique<Base>();
    if (value) Read(json, *value);
  } else if constexpr (DescribesJson<T>) {
    JsonFields fields(*this, json);
    value.Describe(fields);
  } else {
    throw std::invalid_argument("unsupport type: " + FullTypeName(typeid(T)));
  }
}

}  // namespace fp
